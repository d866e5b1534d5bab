#pragma once

#include "foundation/pools/base_pool.h"
#include "screens/framework/ui_pool_item_type.h"

namespace engine {
class BigInt;
}

namespace Quorvan {

class DirTip_SquareLimitBorder;
class GoBeFollowed;
class UiPoolFollowItem;

/// The pool of small widgets that come and go over the fight. Each `Get...` gives nothing at a template's limit.
class UIPool : public BasePool {
public:
    Handle<Widget> rect_DirTipBorder;  ///< Direction arrows stay inside it.
    Vec2 dirTipBorderMinV2{0, 0};      ///< Its corners, from the centre of the canvas.
    Vec2 dirTipBorderMaxV2{0, 0};
    Handle<SceneObject> trsParent_hitNumShow;  ///< The parent of every item handed out.
    UI_PoolItemType m_poolItemType = UI_PoolItemType::UI_HitNumShow;
    Vec2Int v2_hiNumOffset{120, 50};  ///< Of the last hit number.

    static UIPool& Get();

    /// Shows an amount near a point of the world. The offsets are ranges in canvas units, their maxima excluded.
    void GetUIHitNumItem(UI_PoolItemType _type, const BigInt& _bi, Vec3 _worldPos, Vec2Int _offset_x,
                         Vec2Int _offset_y);
    DirTip_SquareLimitBorder* GetDirTip(IntId _id, SceneObject* _trs);
    UiPoolFollowItem* GetUIFollowItem(GoBeFollowed* _target, IntId _index, Vec2 _offset);
    static void SetHitNumRandomOffset(Vec2Int& _v2);

private:
    void OnStart() override;
    void MeasureDirTipBorder();
    void PutOnCanvas(const UnitPool& item, Vec3 scale) const;
};

}  // namespace Quorvan
