#pragma once

#include <any>

#include "foundation/game.h"

namespace Quorvan {

/// The base of a full screen. `UIManager` shows one at a time.
class BaseLayer : public Component {
public:
    std::any _param;  ///< The argument of the last show.

    virtual void OnShow(const std::any& obj);
    virtual void OnHide(Action callback);
    virtual void Reset() {}
};

}  // namespace Quorvan
