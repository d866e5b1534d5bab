#pragma once

#include "foundation/game.h"

namespace Quorvan {

/// The base of a page of the developer dialog: set up on its first show.
class Dlg_ChildrenPanel : public Component {
public:
    bool isInit = false;

    virtual void OnShow();
    virtual void OnHide();
    virtual void InitInfo() = 0;
};

}  // namespace Quorvan
