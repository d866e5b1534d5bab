/*
 * Keeps one cell for each saved weapon and moves it between the sub-tabs, dressed by the weapon's
 * state. The sub-tab panels drive this through events: one creates the cells, the others make
 * Gather reparent, refresh and sort them. A cell points into the saved record, so a state set here
 * changes that record directly. InitItem picks the look for a state, and refreshing an unowned
 * weapon's progress can advance the state and call InitItem again. The look also sets what a tap
 * does: a notice, the crafting dialog or the upgrade dialog.
 */
#include "screens/progression/weapon_panel.h"

#include "data/app_data.h"
#include "data/config_manager.h"
#include "data/tables/gun_data_config.h"
#include "data/tables/sword_data_config.h"
#include "data/tables/weapon_advance_config.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "engine/scene/register_component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget.h"
#include "foundation/events/event_manager.h"
#include "foundation/sound_manager.h"
#include "foundation/state/constants.h"
#include "foundation/utils/str_util.h"
#include "gameplay/weapons/player_weapon_mgr.h"
#include "screens/framework/notice_dlg.h"
#include "screens/framework/rich_text_util.h"
#include "screens/framework/ui_manager.h"
#include "screens/progression/prop_data_mgr.h"
#include "screens/progression/weapon_item.h"
#include "screens/progression/weapon_lift_dlg.h"
#include "screens/progression/weapon_make_dlg.h"
#include "screens/tutorial/new_guide_manager.h"

namespace Quorvan {
namespace {

using State = WeaponSelectItemState;

int PlaceInList(State state) {
    if (PlayerWeaponMgr::IsUnlock(state)) return 0;
    // The last value, 3, is left for LockEmpty, which puts undiscovered weapons at the end.
    return state == State::CanMake ? 1 : state == State::Lock ? 2 : 3;
}

/// A craftable weapon's bar is full and red; any other's is yellow.
void ShowProgress(WeaponItem& cell, float share, std::string text) {
    const bool isCraftable = cell.itemData->weaponState == State::CanMake;
    cell.img_progress_make->color = isCraftable ? MConstantValue::color_Red : MConstantValue::color_Yellow;
    cell.img_progress_make->fillAmount = isCraftable ? 1 : share;
    cell.text_makeProgress->SetText(std::move(text));
}

}  // namespace

REGISTER_COMPONENT(WeaponPanel, ChildPanel, toggleUp, toggleDown, toggleGroup, tog_allWeaponPanel, tog_gunPanel,
                   tog_swordPanel, pre_weaponItem, sprite_greenBg, sprite_oriangeBg, sprite_grayBg, sprite_equTip,
                   sprite_exclamation, sprite_lock, go_star, mChildPanelCtr, OnToggleClick);

// OnCreate and OnDestroy share this one table, so an event added to it is both subscribed and
// unsubscribed with the same id and handler. The handlers differ in signature, which is why the
// visitors are generic lambdas.
template <class Visit>
void WeaponPanel::ForEachEvent(const Visit& visit) {
    visit(Event_UILalyer::ui_CreateAndInitWeaponItem, &WeaponPanel::InitWeaponItem);
    visit(Event_UILalyer::ui_RefreshWeaponItem, &WeaponPanel::RefreshItem);
    visit(Event_UILalyer::ui_propNumChangedCB, &WeaponPanel::PropChange_RefreshIsCanLiftWeapon);
    visit(Event_UILalyer::ui_refreshAllGunItem, &WeaponPanel::RefreshGun);
    visit(Event_UILalyer::ui_refreshAllSwordItem, &WeaponPanel::RefreshSword);
    visit(Event_UILalyer::ui_refreshAllWeaponItem, &WeaponPanel::RefreshAllWeaponItem);
}

void WeaponPanel::OnCreate() {
    instance = this;
    mChildPanelCtr.InitInfo();
    ForEachEvent(
        [this](auto id, auto handler) { EventManager::AddEvent(EventDicKey::Event_UILalyer, id, this, handler); });
}

void WeaponPanel::OnDestroy() {
    ForEachEvent(
        [this](auto id, auto handler) { EventManager::DelEvent(EventDicKey::Event_UILalyer, id, this, handler); });
}

void WeaponPanel::RefreshInfo() {
    if (!tog_allWeaponPanel->isOn) tog_allWeaponPanel->SetOn(true);
    // Called directly as well, because SetOn is skipped when the toggle is already on, and the
    // panel still has to be shown and refreshed.
    OnToggleClick(*tog_allWeaponPanel);
    NewGuideManager::Instance().TryDoGuideStart(GuideStep::kCraftWeapon);
    NewGuideManager::Instance().TryDoGuideStart(GuideStep::kAdvanceWeapon);
}

void WeaponPanel::OnToggleClick(Toggle& toggle) {
    if (toggle.isOn) {
        SoundManager::Instance().Play(SoundId::UIBtn);
        mChildPanelCtr.ShowPanel(toggle.Object().name);
    } else {
        mChildPanelCtr.HidePanel(toggle.Object().name);
    }
    Widget& widget = toggle.GetWidget();
    // Changes the height alone and keeps x: with the default fields the toggle sits at 935 while
    // on and at 980 while off.
    widget.SetAnchoredPosition({widget.AnchoredPosition().x, toggle.isOn ? toggleDown : toggleUp});
}

WeaponItem* WeaponPanel::GetWeaopnItem(int id) const {
    const auto cell = std::ranges::find(list_weaponItem, id, [](const auto& item) { return item->itemData->id; });
    return cell == list_weaponItem.end() ? nullptr : cell->Get();
}

void WeaponPanel::RefreshItem(int id) {
    if (WeaponItem* cell = GetWeaopnItem(id)) InitItem(*cell);
}

// A weapon without a cell keeps its old state, as the record is reached through the cell.
void WeaponPanel::ChangeWeaponItemState(int id, State state) {
    WeaponItem* cell = GetWeaopnItem(id);
    if (!cell) return;
    cell->itemData->weaponState = state;
    InitItem(*cell);
}

// Each entry must be covered by what the player holds; an empty price counts as affordable.
bool WeaponPanel::IsWeaponCanLift(const Price& price) {
    return std::ranges::all_of(
        price, [](const auto& entry) { return PropDataMgr::Instance().IsPropEnough(entry.id, entry.num); });
}

const BaseWeponPropertyConfigInfo* WeaponPanel::GetWeaponStats(const WeaponItemData& weapon, int offsetLevel) {
    if (weapon.weaponType == WeaponSelectItemType::Gun)
        return PlayerWeaponMgr::GetGunDataConfigInfo(weapon, offsetLevel);
    if (weapon.weaponType == WeaponSelectItemType::Sword)
        return PlayerWeaponMgr::GetSwordDataConfigInfo(weapon, offsetLevel);
    return nullptr;
}

Price WeaponPanel::GetWeaponLiftPropListData(const WeaponItemData& weapon) {
    // Offset 0 reads the row of the weapon's present level, which is where the price of the next
    // level is kept.
    const BaseWeponPropertyConfigInfo* stats = GetWeaponStats(weapon, 0);
    return stats ? stats->list_propLift4Pay : Price();
}

Asset<Sprite> WeaponPanel::SetWeaponItemIcon(const WeaponItemData& weapon) {
    return PlayerWeaponMgr::Instance().GetWeaponIconItem(weapon.id, PlayerWeaponMgr::GetWeaponIconId(weapon.id));
}

// Static, yet it takes the star template from `instance`, so the panel must have been created
// first. Stars are added up to `total` but not removed: a parent with three children and a total
// of five gains two.
void WeaponPanel::GetWeaponStar(int total, int current, SceneObject& parent) {
    while (std::ssize(parent.Children()) < total) instance->go_star->Instantiate({.parent = &parent});
    // With a total of five and a current of two, children 0 and 1 turn white and 2 to 4 gray.
    for (int i = 0; i < total; ++i) {
        parent.Children()[i]->Require<Image>().color =
            i < current ? MConstantValue::color_White : MConstantValue::color_Gray;
    }
}

void WeaponPanel::InitWeaponItem(WeaponSelectItemType type, SceneObject* parent) {
    WeaponItemDatas& saved = AppData::Instance().weaponDatas;
    // Takes the vector by reference because cells keep the addresses of its elements. Anything
    // that reallocates or reorders the saved vectors while cells exist would leave those pointers
    // wrong.
    const auto createCells = [&](std::vector<WeaponItemData>& weapons) {
        for (WeaponItemData& weapon : weapons) {
            // A damaged save can hold a weapon twice; a second cell would change the first one's record.
            if (PlayerWeaponMgr::GetWeaponItemData(weapon.id) == &weapon) CreateWeaponItem(weapon, parent);
        }
    };
    // Each test excludes the opposite type, so AllWeapon passes both and creates the guns first,
    // then the swords.
    if (type != WeaponSelectItemType::Sword) createCells(saved.list_weaponDatas_gun);
    if (type != WeaponSelectItemType::Gun) createCells(saved.list_weaponDatas_sword);
}

WeaponItem& WeaponPanel::CreateWeaponItem(WeaponItemData& weapon, SceneObject* parent) {
    auto& cell = pre_weaponItem->Instantiate({.parent = parent}).Require<WeaponItem>();
    list_weaponItem.emplace_back(&cell);
    // Has to be set before InitItem, which reads the state through it, and before a search by id
    // reaches the new cell.
    cell.itemData = &weapon;
    cell.RegisterBtnClick();
    InitItem(cell);
    return cell;
}

// A cell has one parent at a time, so gathering takes it away from the sub-tab that showed it
// before.
void WeaponPanel::Gather(WeaponSelectItemType type, SceneObject* parent) {
    for (WeaponItem* cell : CellsOf(type)) {
        cell->Object().SetParent(parent, false);
        RefreshItem(cell->itemData->id);
    }
    // Sorted after the refresh, since refreshing can change a state: a weapon that goes from Lock
    // to CanMake moves from place 2 to place 1.
    SetItemTypeSibling(type);
}

std::vector<WeaponItem*> WeaponPanel::CellsOf(WeaponSelectItemType type) const {
    std::vector<WeaponItem*> cells;
    for (WeaponItem* cell : list_weaponItem) {
        if (type == WeaponSelectItemType::AllWeapon || cell->itemData->weaponType == type) cells.push_back(cell);
    }
    return cells;
}

void WeaponPanel::SetItemTypeSibling(WeaponSelectItemType type) const {
    // Sorts a separate list of pointers, which leaves list_weaponItem in its saved order.
    std::vector<WeaponItem*> cells = CellsOf(type);
    std::ranges::stable_sort(cells, {}, [](const WeaponItem* cell) {
        return std::pair(PlaceInList(cell->itemData->weaponState), cell->itemData->id);
    });
    // Sending the cells to the end one by one, in sorted order, leaves them in that order. Owned
    // 7, locked 2 and craftable 5 end up as 7, 5, 2.
    for (WeaponItem* cell : cells) cell->Object().MakeLastSibling();
}

// Owned weapons need just their upgrade marker checked again, while unowned ones may advance in
// state. The cells are not sorted again here; that waits for the next Gather.
void WeaponPanel::PropChange_RefreshIsCanLiftWeapon() {
    for (WeaponItem* cell : list_weaponItem) {
        if (PlayerWeaponMgr::IsUnlock(cell->itemData->weaponState)) {
            RefreshWeapon_GunIsCanLift(*cell);
        } else {
            RefreshWeaponItemProgress(*cell);
        }
    }
}

// Can be re-entered through RefreshWeaponItemProgress. That ends because the state moves one way
// there, from LockEmpty to Lock to CanMake, and CanMake does not advance further.
void WeaponPanel::InitItem(WeaponItem& cell) {
    switch (cell.itemData->weaponState) {
        case State::Lock:
        case State::LockEmpty: return InitLockState(cell);
        case State::CanMake: return InitCanMakeState(cell);
        case State::Unlock: return InitUnlockState(cell);
        case State::Equ: return InitEquState(cell);
    }
}

void WeaponPanel::InitLockState(WeaponItem& cell) {
    // Set before DressUnowned, which may find the weapon craftable and dress the cell again with
    // CanMakeBtnHandle. Set afterwards, this would put the lock notice back on a craftable cell.
    cell.ac_btnClick = LockBtnHandle;
    DressUnowned(cell, MConstantValue::str_questionMark, MConstantValue::color_White, sprite_lock);
}

void WeaponPanel::InitCanMakeState(WeaponItem& cell) {
    cell.ac_btnClick = CanMakeBtnHandle;
    DressUnowned(cell, MConstantValue::str_canMake, MConstantValue::color_Yellow, sprite_exclamation);
}

void WeaponPanel::InitUnlockState(WeaponItem& cell) const {
    const WeaponItemData& weapon = *cell.itemData;
    cell.ac_btnClick = LiftDleBtnHandle;
    cell.text_Tip->SetText(StrUtil::AppendStr(MConstantValue::str_levelDot, std::to_string(weapon.levelNum)));
    cell.text_Tip->color = MConstantValue::color_White;
    cell.img_icon->sprite = SetWeaponItemIcon(weapon);
    // Undoes the black silhouette that DressUnowned gives, as the same cell is reused once its
    // weapon is crafted.
    cell.img_icon->color = MConstantValue::color_White;
    cell.img_bg->sprite = weapon.weaponType == WeaponSelectItemType::Gun ? sprite_greenBg : sprite_oriangeBg;
    // Hides the state mark by colour, because an owned weapon that is not equipped has none.
    cell.img_stateTip->color = MConstantValue::color_Clear;
    cell.OpenStars();
    RefreshWeaponItemStars(cell);
    RefreshWeapon_GunIsCanLift(cell);
}

void WeaponPanel::InitEquState(WeaponItem& cell) const {
    // Runs first, since it clears the mark that the next two lines show.
    InitUnlockState(cell);
    cell.img_stateTip->sprite = sprite_equTip;
    cell.img_stateTip->color = MConstantValue::color_White;
}

void WeaponPanel::DressUnowned(WeaponItem& cell, const char* tip, Color tipColor, const Asset<Sprite>& mark) {
    cell.text_Tip->SetText(tip);
    cell.text_Tip->color = tipColor;
    cell.img_icon->sprite =
        PlayerWeaponMgr::Instance().GetWeaponIconItem(cell.itemData->id, cell.itemData->starsNum.cur);
    cell.img_icon->color = MConstantValue::color_Black;
    cell.img_bg->sprite = sprite_grayBg;
    cell.img_stateTip->sprite = mark;
    cell.img_stateTip->color = MConstantValue::color_White;
    cell.OpenProgress();
    // Must stay last: it may advance the state and dress the whole cell anew, and any line after
    // it would overwrite the new look with the old state's.
    RefreshWeaponItemProgress(cell);
}

void WeaponPanel::RefreshWeaponItemProgress(WeaponItem& cell) {
    // A reference into the saved record, so the assignments below advance the weapon itself and
    // InitItem then sees the new state.
    State& state = cell.itemData->weaponState;
    // Star count 0 selects the row that holds the crafting price, whatever stars the weapon's
    // record has.
    const auto* crafting = ConfigManager::Instance().weaponAdvanceConfig->GetInfo(cell.itemData->id, 0);
    if (!crafting) {
        if (state == State::CanMake) Log::Error("没找到本地武器数据");
        // Without that row there is nothing to measure against, so a fixed text is shown and the
        // state stays as it is.
        return ShowProgress(cell, 0, state == State::CanMake ? "19/20" : "0/20");
    }

    // Progress follows the first material alone, though the crafting dialog asks for the whole
    // list. The row must list at least one, as `at` throws on an empty list.
    const auto [pieceId, needed] = crafting->list_remoldProps.at(0);
    const int held = PropDataMgr::GetPropNum(pieceId);
    // Each pass advances one step and InitItem comes back here for the next. An undiscovered
    // weapon with 20 pieces held and 20 needed becomes Lock, then CanMake, and the innermost call
    // draws the bar.
    if (state == State::LockEmpty && held > 0) {
        state = State::Lock;
        InitItem(cell);
    } else if (state == State::Lock && held >= needed) {
        state = State::CanMake;
        InitItem(cell);
    } else {
        // A craftable weapon reaches this branch even if its pieces have since dropped below the
        // need, as no step here moves it back.
        const Color color = state == State::CanMake ? MConstantValue::color_Green : MConstantValue::color_Red;
        // Five pieces held of twenty needed fill a quarter of the bar. The lower bound of 1 avoids
        // dividing by zero when none are needed.
        ShowProgress(cell, static_cast<float>(held) / static_cast<float>(std::max(needed, 1)),
                     StrUtil::AppendStr(Utils::RichTextUtil::RichText_Color(color, std::to_string(held)),
                                        MConstantValue::str_symbol_slant, std::to_string(needed)));
    }
}

void WeaponPanel::RefreshWeaponItemStars(WeaponItem& cell) {
    GetWeaponStar(cell.itemData->starsNum.max, cell.itemData->starsNum.cur, *cell.trs_Stars);
}

// Serves swords as well as guns, because the price is looked up by the weapon's own type.
void WeaponPanel::RefreshWeapon_GunIsCanLift(WeaponItem& cell) {
    cell.go_canLiftLevel->SetActive(IsWeaponCanLift(GetWeaponLiftPropListData(*cell.itemData)));
}

void WeaponPanel::LockBtnHandle() {
    NoticeDlg::Show("Not enough pieces");
}

// Passes no weapon: WeaponItem::Select has stored the selection just before it runs this, and the
// dialog reads it from there.
void WeaponPanel::CanMakeBtnHandle() {
    UIManager::Instance().ShowDlg<WeaponMakeDlg>();
    Log::Debug("锻造界面");
}

void WeaponPanel::LiftDleBtnHandle() {
    UIManager::Instance().ShowDlg<WeaponLiftDlg>();
}

}  // namespace Quorvan
