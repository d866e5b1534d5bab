#pragma once

#include <any>

#include "foundation/game.h"

namespace Quorvan {

/// The base of whatever is drawn over a layer. A dialog that extends `OnShow` or `OnHide` calls this one too.
/// Neither runs its callback: that is left to a dialog that has a moment for it.
class BaseDlg : public Component {
public:
    std::any _param;  ///< The argument of the last show, until it is hidden.

    virtual void OnShow(const std::any& obj, Action _callback);
    virtual void OnHide(Action _callback);
    virtual void Reset();
};

}  // namespace Quorvan
