/*
 * Runs the talent roulette: a tap pays the price, a talent is drawn, the highlight spins over the
 * cells, and the winner gains a level. The winner is fixed before the spin starts, and isRollOwed
 * marks a paid roll that has not been granted yet. GrantRoll can therefore be reached from the end
 * of the spin or from the save handler and still counts once. Two sets of cells share the same
 * data: list_talentIN is active at rest, list_talentIE during the spin.
 */
#include "screens/progression/player_panel.h"

#include <fmt/format.h>

#include "data/app_data.h"
#include "data/config_manager.h"
#include "data/tables/talent_config.h"
#include "data/tables/talent_pay_config.h"
#include "engine/render/sprite.h"
#include "engine/scene/register_component.h"
#include "engine/timing/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "foundation/sound_manager.h"
#include "foundation/state/constants.h"
#include "foundation/state/game_manager.h"
#include "foundation/utils/big_num_util.h"
#include "foundation/utils/float_extension.h"
#include "foundation/utils/game_utils.h"
#include "foundation/utils/str_util.h"
#include "gameplay/levels/effects/effect_pool_item_type.h"
#include "gameplay/levels/effects/effects_pool.h"
#include "gameplay/weapons/player_weapon_mgr.h"
#include "screens/framework/notice_dlg.h"
#include "screens/progression/prop_data_mgr.h"
#include "screens/progression/talent_draw.h"
#include "screens/progression/talent_item.h"
#include "services/analytics/events.h"
#include "services/sdk_control.h"

namespace Quorvan {
namespace {

// Ties a talent's str_id to its title and to the function that applies its lift. Melee and ranged
// rows share a function, and the weapon field tells it which one is meant.
struct TalentKind {
    std::string_view key;
    const char* name;
    void (*apply)(WeaponModifier);
    WeaponSelectItemType weapon;
};

constexpr auto kGun = WeaponSelectItemType::Gun;
constexpr auto kSword = WeaponSelectItemType::Sword;
constexpr std::string_view kHealthKey = "hp";

constexpr TalentKind kTalentKinds[] = {
    {"swordCritRate", "Melee attack crit rate up", PlayerWeaponMgr::ChangeATK_CritRate_Change, kSword},
    {"gunCritRate", "Range attack crit rate up", PlayerWeaponMgr::ChangeATK_CritRate_Change, kGun},
    {"swordInterval", "Melee attack speed up", PlayerWeaponMgr::ChangeATK_Interval_Change, kSword},
    {"gunInterval", "Range attack speed up", PlayerWeaponMgr::ChangeATK_Interval_Change, kGun},
    {"swordAtkNum", "Melee attack damage up", PlayerWeaponMgr::ChangeATK_Num_Final_Change, kSword},
    {"gunAtkNum", "Range attack damage up", PlayerWeaponMgr::ChangeATK_Num_Final_Change, kGun},
    {kHealthKey, "HP + 1", PlayerWeaponMgr::ChangeDEF_MaxHpNum_Change, kGun},
};

/// Seconds that the roulette rests on each of its stops: it speeds up, then slows onto the winner. 5.2 s in all.
constexpr float kStopSeconds[] = {0.3f,  0.3f,  0.2f, 0.2f, 0.15f, 0.15f, 0.15f, 0.1f,  0.1f,
                                  0.1f,  0.1f,  0.1f, 0.1f, 0.1f,  0.1f,  0.15f, 0.15f, 0.15f,
                                  0.15f, 0.15f, 0.2f, 0.2f, 0.2f,  0.3f,  0.3f,  0.5f,  0.5f};
// 27 stops. OnRandomTalentStart builds its list to this length, so every stop has its own rest
// time.
constexpr int kStops = std::size(kStopSeconds);

// Null for a key outside the table: OnToggleClick then shows an empty title, and
// RefreshPlayerTalentData does nothing.
const TalentKind* KindOf(std::string_view key) {
    const auto* kind = std::ranges::find(kTalentKinds, key, &TalentKind::key);
    return kind == std::end(kTalentKinds) ? nullptr : kind;
}

float LiftAt(const TalentDataInfo& talent, int level) {
    return ConfigManager::Instance().talentConfig->GetInfo(talent.str_id, level).liftNum;
}

// Health is a plain number and the rest are percentages. The "g" format drops trailing zeros, so a
// lift of 1.0 reads "1".
std::string LiftText(const TalentDataInfo& talent, int level) {
    constexpr int kDecimals = 2;
    const float lift = LiftAt(talent, level);
    return talent.str_id == kHealthKey ? fmt::format("{:g}", lift) : FloatExtension::GetPercent(lift, kDecimals);
}

// Searches by the saved talent's id, not by place in the list, and throws when no cell has it.
TalentItem& CellOf(const std::vector<Handle<TalentItem>>& cells, int talentId) {
    const auto cell = std::ranges::find(cells, talentId, [](const auto& item) { return item->Saved().id; });
    if (cell == cells.end()) throw std::out_of_range(fmt::format("no cell shows talent {}", talentId));
    return **cell;
}

}  // namespace

REGISTER_COMPONENT(PlayerPanel, ChildPanel, img_liftPropNumPay, text_liftPropNum, text_talentName, text_level,
                   text_curNum, text_nextNum, spr_gold, spr_dia, trs_talentInteractable, trs_talentIE, OnToggleClick,
                   OnLiftBtnClick);

void PlayerPanel::InitInfo() {
    // A save may come while the roulette is still spinning. Granting the owed roll then means a
    // paid level does not have to wait for the animation.
    AppData::Instance().SaveGameDataHandler.Add(this, &PlayerPanel::GrantRoll);
    RefreshPropBtn();

    list_talentIN = trs_talentInteractable->GetAllInChildren<TalentItem>(Search::IncludeInactive);
    list_talentIE = trs_talentIE->GetAllInChildren<TalentItem>(Search::IncludeInactive);
    for (std::size_t i = 0; i < list_talentIN.size(); ++i) {
        // Cells are paired by position and take over the same dataInfo, so both sets show the same
        // talent in the same place. at() throws if the spinning set has fewer cells.
        list_talentIE.at(i)->dataInfo = list_talentIN[i]->dataInfo;
        RefreshTalentLevel(*list_talentIN[i]);
        RefreshTalentLevel(*list_talentIE[i]);
        // Returns at once for a cell that is not on, so only a selected cell fills in the detail
        // texts.
        OnToggleClick(*list_talentIN[i]);
    }
    ActiveTalentItemInteracable(true);
}

void PlayerPanel::OnToggleClick(TalentItem& cell) {
    if (!cell.tog_self->isOn) return;
    SoundManager::Instance().Play(SoundId::UIBtn);
    talentItemSelectCur = &cell;

    const TalentDataInfo& talent = cell.Saved();
    const TalentKind* kind = KindOf(talent.str_id);
    text_level->SetText(StrUtil::AppendStr("LV.", std::to_string(talent.level)));
    text_talentName->SetText(kind ? kind->name : "");
    text_curNum->SetText(LiftText(talent, talent.level));
    text_nextNum->SetText(LiftText(talent, talent.level + 1));
}

void PlayerPanel::OnLiftBtnClick() {
    SoundManager::Instance().Play(SoundId::UIBtn);
    // The price is the one that RefreshPropBtn last showed. A refused payment returns before the
    // interface is locked or anything is drawn.
    if (!PropDataMgr::Instance().ChangePropNum(price.id, std::to_string(price.num), true,
                                               MConstantValue::costConisMethod_talent)) {
        return NoticeDlg::Show("Insufficient resources required for the upgrade！");
    }
    // Locked until OnRandomTalentEnd, so a second roll cannot be bought while this one is owed.
    GameManager::EnableUIInteractable(false);
    GetRandomTalent();
}

void PlayerPanel::RefreshPlayerTalentData(const std::string& key, float value) {
    if (const TalentKind* kind = KindOf(key)) kind->apply({kind->weapon, {kTalentModifierId, value}});
}

void PlayerPanel::RefreshPropBtn() {
    const TalentPayConfig& prices = *ConfigManager::Instance().talentPayConfig;
    const int lastPricedRoll = prices.list_infos.at(prices.list_infos.size() - 1).touchNum;
    // Rolls past the end of the table keep its last price: if the last row is for roll 30, then
    // roll 45 looks up 30. This relies on the last row having the highest touchNum.
    price = prices.GetInfo(std::min(AppData::Instance().talentTouchNum, lastPricedRoll)).prop.at(0);
    text_liftPropNum->SetText(BigNumUtil::CalToShow(std::to_string(price.num)));
    img_liftPropNumPay->sprite = price.id == kGoldPropId ? spr_gold : spr_dia;
}

void PlayerPanel::RefreshTalentLevel(const TalentItem& cell) {
    cell.text_level->SetText(std::to_string(cell.Saved().level));
}

void PlayerPanel::ActiveTalentItemInteracable(bool isInteractable) const {
    trs_talentInteractable->SetActive(isInteractable);
    trs_talentIE->SetActive(!isInteractable);
}

void PlayerPanel::GetRandomTalent() {
    // Talents that only the save has come after those with a cell, and are never drawn.
    const auto talents = std::span(AppData::Instance().talentData.list_talentDataInfos).first(list_talentIN.size());
    mRandomSelectTalentIndex = GetRandomTalentIndex(talents);
    GetRandomTalentIndexEnd(talents, mRandomSelectTalentIndex);
    // Set only once the winner is known, because GrantRoll reads mRandomSelectTalentIndex, and
    // before the spin, so that a save during it finds the roll.
    isRollOwed = true;
    OnRandomTalentStart();
}

void PlayerPanel::OnRandomTalentStart() {
    std::vector<RandomRateItem> cells;
    // These positions are later looked up as talent ids by CellOf, so the talents with cells must
    // use the ids 0 to n - 1. All cells weigh the same here, as these stops are only for show.
    for (int i = 0; i < std::ssize(list_talentIE); ++i) cells.push_back({i, 1});

    std::vector<int> stops;
    for (const RandomRateItem& stop : GameUtils::GetNeiNotSameListItems(cells, -1, kStops - 1))
        stops.push_back(stop.id);
    // The 26 random stops plus the winner make 27, and the winner lands on the last and longest
    // rest.
    stops.push_back(mRandomSelectTalentIndex);
    StartRoutine(this, IE_RandomTalent(std::move(stops)));
}

// The stops are taken by value so that the coroutine owns them. A reference to the caller's vector
// would dangle after the first wait, when OnRandomTalentStart has already returned.
Routine PlayerPanel::IE_RandomTalent(std::vector<int> stops) {
    ActiveTalentItemInteracable(false);
    for (std::size_t i = 0; i < stops.size(); ++i) {
        CellOf(list_talentIE, stops[i]).tog_self->SetOn(true);
        SoundManager::Instance().Play(SoundId::ItemChange);
        co_await Wait::Seconds(kStopSeconds[i]);
    }
    OnRandomTalentEnd();
}

void PlayerPanel::OnRandomTalentEnd() {
    GameManager::EnableUIInteractable(true);
    SoundManager::Instance().Play(SoundId::ItemLiftSucess);
    ActiveTalentItemInteracable(true);

    TalentItem& winner = CellOf(list_talentIN, mRandomSelectTalentIndex);
    winner.tog_self->SetOn(true);
    // Has to come before the refreshes below, which read the new level and the raised roll count.
    // If a save has already granted the roll, this does nothing and they still show the right
    // values.
    GrantRoll();

    EffectsPool::Get().GetEffect(Effect_PoolItemType::ui_liftSucess, winner.Object().Position());
    // Called directly because the texts must be written again now that the level has gone up.
    OnToggleClick(winner);
    RefreshTalentLevel(winner);
    RefreshTalentLevel(CellOf(list_talentIE, mRandomSelectTalentIndex));
    RefreshPropBtn();
}

void PlayerPanel::GrantRoll() {
    // Tests and clears the flag in one step. If a save during the spin lifts the talent from 3 to
    // 4, the call at the end of the spin finds false and leaves it at 4.
    if (!std::exchange(isRollOwed, false)) return;
    TalentDataInfo& talent = CellOf(list_talentIN, mRandomSelectTalentIndex).Saved();
    ++talent.level;

    Evt_kx_telent_lvlup record;
    record.telent_name = talent.str_explane;
    record.telent_aftlevel = talent.level;
    record.coin_type = "金币";
    // Still the price that was paid, since RefreshPropBtn moves on to the next one only after the
    // grant.
    record.coin_num = price.num;
    SDKControl::Instance().DoStatistics("kx_telent_lvlup", record);

    // Passes the whole lift of the new level, not the difference from the old one.
    RefreshPlayerTalentData(talent.str_id, LiftAt(talent, talent.level));
    ++AppData::Instance().talentTouchNum;
}

}  // namespace Quorvan
