#pragma once

#include "screens/framework/child_panel.h"

namespace Quorvan {

/// A sub-tab of the weapon list. It owns no cells: each time it shows, it asks `WeaponPanel` to move some in.
class WeaponSelectPanel : public ChildPanel {
public:
    Handle<SceneObject> trs_itemContent;

    void InitInfo() override {}
};

/// The sub-tab that shows first, and so has the cells made.
class AllWeaponSelectPanel : public WeaponSelectPanel {
public:
    void InitInfo() override;
    void RefreshInfo() override;
};

class GunSelectPanel : public WeaponSelectPanel {
public:
    void RefreshInfo() override;
};

class SwordSelectPanel : public WeaponSelectPanel {
public:
    void RefreshInfo() override;
};

}  // namespace Quorvan
