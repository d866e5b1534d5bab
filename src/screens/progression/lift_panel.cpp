/*
 * Draws the level tab and carries out the level-up. RefreshInfo takes down what the last refresh
 * drew, reads the selection and writes level, stats, texts and price; OnLiftBtnClick works with
 * the price kept by that refresh and then runs it again. The level cap belongs to the weapon's
 * current star row, so it is looked up each time rather than stored.
 */
#include "screens/progression/lift_panel.h"

#include <array>

#include "data/tables/base_wepon_property_config_info.h"
#include "data/tables/weapon_advance_config.h"
#include "engine/core/log.h"
#include "engine/scene/register_component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/events/event_manager.h"
#include "foundation/sound_manager.h"
#include "foundation/state/constants.h"
#include "foundation/utils/float_extension.h"
#include "foundation/utils/str_util.h"
#include "screens/framework/notice_dlg.h"
#include "screens/framework/rich_text_util.h"
#include "screens/progression/prop_data_mgr.h"
#include "screens/progression/weapon_panel.h"
#include "services/analytics/events.h"
#include "services/sdk_control.h"

namespace Quorvan {
namespace {

/// Attack, hit rate, interval, critical rate and critical damage.
using StatLabels = std::array<Handle<Text>, 5>;

// Fills one column of the comparison. Null stats turn all five labels into "MAX"; ShowStats passes
// on whatever GetWeaponStats returns, so it needs no check of its own.
void WriteStats(const BaseWeponPropertyConfigInfo* stats, const StatLabels& labels) {
    if (!stats) {
        for (const Handle<Text>& label : labels) label->SetText("MAX");
        return;
    }
    constexpr int kDecimals = 2;
    // The names follow the order of StatLabels, and the lists in ShowStats must keep it too. All
    // five labels have the same type, so a swapped pair would still compile and show numbers under
    // the wrong heading.
    const auto& [attack, hitRate, interval, critRate, critDamage] = labels;
    attack->SetText(std::to_string(stats->atkNum));
    hitRate->SetText(FloatExtension::GetPercent(stats->hitRate, kDecimals));
    interval->SetText(fmt::format("{}", stats->atkInterval));
    critRate->SetText(FloatExtension::GetPercent(stats->critRate, kDecimals));
    critDamage->SetText(FloatExtension::GetPercent(stats->critAtkNum, kDecimals));
}

}  // namespace

REGISTER_COMPONENT(LiftPanel, WeaponUpgradePanel, trs_parentPropMaterials, trs_Stars, img_Icon, go_arraw, text_name,
                   text_detail, text_level, text_atkNumNow, text_atkNumNext, text_hitRateNow, text_hitRateNext,
                   text_hitIntervalNow, text_hitIntervalNext, text_critRateNow, text_critRateNext, text_critNumNow,
                   text_critNumNext, maxlevel_str, OnLiftBtnClick);

void LiftPanel::OnShow() {
    // A tap on the tab that is already open must not make it forget the levels gained so far.
    if (isRefresh) return;
    WeaponUpgradePanel::OnShow();
    // The baseline for IsDifferentLevel, which compares the current level with it.
    lastLevel = weaponItemData->levelNum;
}

void LiftPanel::RefreshInfo() {
    // The old stars and price cells go first, before GetWeaponStar and ShowPrice put up new ones
    // under the same parents.
    Clear();
    ReadSelection();
    ShowLevel();
    ShowStats();

    // Name and description come from the star row, so they can change with the stars but not with
    // the level.
    const WeaponAdvanceConfigInfo& advance = AdvanceRow(weaponItemData->starsNum.cur);
    text_name->SetText(advance.weaponName);
    text_detail->SetText(advance.weaponlDetail);
    img_Icon->sprite = WeaponPanel::SetWeaponItemIcon(*weaponItemData);

    RefreshPropDataItems();
    WeaponPanel::GetWeaponStar(weaponItemData->starsNum.max, weaponItemData->starsNum.cur, *trs_Stars);
    RefreshEquBtnText();
}

void LiftPanel::OnLiftBtnClick() {
    SoundManager::Instance().Play(SoundId::UIBtn);
    // All three checks come before the level or the wallet is touched, so a refused tap changes
    // nothing. Missing material is reported first, even at the cap.
    if (!WeaponPanel::IsWeaponCanLift(list_propDatas)) return NoticeDlg::Show("Insufficient material~");
    if (IsWeaponFullLevel()) return NoticeDlg::Show("The current weapon is at full level!");
    if (IsWeaponRichLevelLimit()) return NoticeDlg::Show("Please progress up to increase the level cap!");

    ++weaponItemData->levelNum;
    // list_propDatas still holds the price of the level just gained, as only RefreshInfo below
    // replaces it. Paying after that refresh would charge for the following level.
    PayPrice(list_propDatas, MConstantValue::costConisMethod_weaponLiftLevel);
    RefreshInfo();
    EventManager::TriggerEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_propNumChangedCB);
    NoticeDlg::Show("Level up！");
    SoundManager::Instance().Play(SoundId::ItemLiftSucess);
    ReportLevelUp();
}

// Shares its level test with IsWeaponRichLevelLimit and differs only in the stars, so the two are
// never true together. With a cap of 20, a level 20 weapon is full at its last star and merely
// limited before it.
bool LiftPanel::IsWeaponFullLevel() const {
    return weaponItemData->starsNum.IsExceedMax() && weaponItemData->levelNum >= LevelCap();
}

bool LiftPanel::IsWeaponRichLevelLimit() const {
    return !weaponItemData->starsNum.IsExceedMax() && weaponItemData->levelNum >= LevelCap();
}

void LiftPanel::RefreshBaseConfigInfo(int id) {
    Log::Debug("RefreshEquData!");
    WeaponUpgradePanel::RefreshBaseConfigInfo(id);
}

void LiftPanel::Clear() {
    PropDataMgr::ClearPropDataItems(list_PropDataItem);
    // The loop walks a copy of the child list, so destroying a star cannot disturb the list being
    // iterated.
    for (SceneObject* star : std::vector(trs_Stars->Children())) star->DestroyNow();
    isPorpEnoughLift = false;
}

void LiftPanel::ShowLevel() {
    // Level 7 under a cap of 20 reads "7 (MAX 20)". Guns replace this with their own text in
    // green.
    std::string cap = fmt::format(" (MAX {0})", LevelCap());
    if (weaponItemData->weaponType == WeaponSelectItemType::Gun) {
        // fmt::runtime is needed because maxlevel_str is a field, not a compile-time constant. A
        // malformed format in it throws fmt::format_error here.
        cap = Utils::RichTextUtil::RichText_Color(MConstantValue::color_Green,
                                                  fmt::format(fmt::runtime(maxlevel_str), LevelCap()));
    }
    text_level->SetText(StrUtil::AppendStr(std::to_string(weaponItemData->levelNum), cap));
}

void LiftPanel::ShowStats() {
    // The last argument counts levels from the current one: 0 fills the left column with today's
    // stats, 1 the right with the next level's.
    WriteStats(WeaponPanel::GetWeaponStats(*weaponItemData, 0),
               {text_atkNumNow, text_hitRateNow, text_hitIntervalNow, text_critRateNow, text_critNumNow});
    WriteStats(WeaponPanel::GetWeaponStats(*weaponItemData, 1),
               {text_atkNumNext, text_hitRateNext, text_hitIntervalNext, text_critRateNext, text_critNumNext});
}

void LiftPanel::RefreshPropDataItems() {
    list_propDatas = WeaponPanel::GetWeaponLiftPropListData(*weaponItemData);
    ShowPrice(list_propDatas, trs_parentPropMaterials, list_PropDataItem);
    isPorpEnoughLift = WeaponPanel::IsWeaponCanLift(list_propDatas);
    go_arraw->SetActive(isPorpEnoughLift);
}

int LiftPanel::LevelCap() const {
    return AdvanceRow(weaponItemData->starsNum.cur).levelNumLimit;
}

void LiftPanel::ReportLevelUp() const {
    Evt_kx_item_lvlup record;
    record.item_id = weaponId;
    record.item_name = weaponItemData->weaponName;
    record.item_afterlevel = weaponItemData->levelNum;
    record.item_type = EnumName(weaponItemData->weaponType);
    SDKControl::Instance().DoStatistics("kx_item_lvlup", record);
}

}  // namespace Quorvan
