/*
 * Hands out pooled widgets ready for the canvas. Each getter takes a unit, gives up when there is
 * none, and lets PutOnCanvas set the parent and scale before the item receives its position or
 * target. OnStart fetches that shared parent, so it has to run before the getters.
 */
#include "screens/framework/ui_pool.h"

#include "engine/core/big_int.h"
#include "engine/scene/register_component.h"
#include "engine/ui/widget.h"
#include "foundation/pools/pool_manager.h"
#include "foundation/state/global_proparty.h"
#include "foundation/utils/big_num_util.h"
#include "foundation/utils/game_utils.h"
#include "gameplay/levels/camera/dir_tip_square_limit_border.h"
#include "gameplay/levels/camera/pos_change_manager.h"
#include "screens/framework/ui_hit_num_show.h"
#include "screens/framework/ui_pool_follow_item.h"

namespace Quorvan {

REGISTER_COMPONENT(UIPool, BasePool, rect_DirTipBorder);

UIPool& UIPool::Get() {
    return PoolManager::GetPool<UIPool>();
}

void UIPool::GetUIHitNumItem(UI_PoolItemType _type, const BigInt& _bi, Vec3 _worldPos, Vec2Int _offset_x,
                             Vec2Int _offset_y) {
    auto* item = GetUnit<UIHitNumShow>(_type);
    if (!item) return;
    PutOnCanvas(*item, Vec3(1));
    // Each range travels as a pair: {-50, 50} and {70, 100} draw an x from -50 to 49 and a y from
    // 70 to 99. The result goes straight into the placing below.
    GameUtils::SetRandomV2Int(v2_hiNumOffset, _offset_x.x, _offset_x.y, _offset_y.x, _offset_y.y);
    item->InitInfo(PosChangeManager::Instance().WorldToUI(_worldPos, v2_hiNumOffset),
                   BigNumUtil::CalToShow(_bi.ToString()));
}

DirTip_SquareLimitBorder* UIPool::GetDirTip(IntId _id, SceneObject* _trs) {
    auto* arrow = GetUnit<DirTip_SquareLimitBorder>(_id);
    if (!arrow) return nullptr;
    PutOnCanvas(*arrow, Vec3(1));
    MeasureDirTipBorder();  // The window may have been resized.
    arrow->InitInfo(_trs, dirTipBorderMinV2, dirTipBorderMaxV2);
    return arrow;
}

UiPoolFollowItem* UIPool::GetUIFollowItem(GoBeFollowed* _target, IntId _index, Vec2 _offset) {
    auto* item = GetUnit<UiPoolFollowItem>(_index);
    if (!item) return nullptr;
    PutOnCanvas(*item, {1, 1, 0});
    item->InitInfo(_target, _offset);
    return item;
}

void UIPool::SetHitNumRandomOffset(Vec2Int& _v2) {
    // Writes to the caller's vector, with x on either side of zero and y starting at 70.
    GameUtils::SetRandomV2Int(_v2, -100, 100, 70, 100);
}

void UIPool::OnStart() {
    MeasureDirTipBorder();
    trsParent_hitNumShow = GlobalProparty::UIitemParTrs;
}

void UIPool::MeasureDirTipBorder() {
    const Rect border = rect_DirTipBorder->LocalRect();
    // The local rectangle leaves out where the border sits, so its position is added: a local
    // minimum of -300 at position 20 becomes -280.
    dirTipBorderMinV2 = border.min + rect_DirTipBorder->AnchoredPosition();
    dirTipBorderMaxV2 = border.max + rect_DirTipBorder->AnchoredPosition();
}

void UIPool::PutOnCanvas(const UnitPool& item, Vec3 scale) const {
    item.Object().SetParent(trsParent_hitNumShow);
    // Scaled after the change of parent, so the item ends with exactly this local scale whatever
    // it had in its last use.
    item.Object().SetLocalScale(scale);
}

}  // namespace Quorvan
