/*
 * Deals the skill cards between levels and follows up the pick. OnShow makes the cards if needed
 * and calls InitSkillItem, which picks the family from the last door's colour, fills a pool from
 * that family's id ranges and draws one row per card. A tap raises the count in dic_tcoLevelMark
 * through an event, and later deals check that count against the row's limit. After the tap
 * BtnCallback either leaves for the next level or opens the double panel. InitInfo has to run
 * first, or picks would go uncounted.
 */
#include "screens/progression/three_choose_one_dlg.h"

#include <fmt/format.h>

#include "data/app_data.h"
#include "data/config_manager.h"
#include "data/tables/level_data_config.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "engine/scene/register_component.h"
#include "engine/timing/delay.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/events/event_manager.h"
#include "foundation/state/global_proparty.h"
#include "foundation/time/time_scale_mgr.h"
#include "foundation/utils/float_extension.h"
#include "foundation/utils/vector_extension.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/skills/tco_go_skill_base_creator.h"
#include "gameplay/skills/tco_go_skill_mgr.h"
#include "gameplay/weapons/fight_utils.h"
#include "screens/framework/rich_text_util.h"
#include "screens/framework/ui_manager.h"
#include "screens/progression/double_get_panel.h"
#include "screens/progression/tco_skill_item.h"
#include "screens/tutorial/new_guide_manager.h"
#include "services/adverts/ad_service.h"
#include "services/analytics/reports.h"
#include "services/settings.h"

namespace Quorvan {
namespace {

constexpr int kCardCount = 3;
// Four decimals of a fraction are two of a percentage, so 0.1234 is shown as 12.34 percent with
// nothing lost.
constexpr int kFractionDecimals = 4;
constexpr int kPercentDecimals = 2;
constexpr int kNumberSizeStep = 4;
constexpr const char* kDoublePanel = "DoubleGetPanel";

bool IsDealt(const Handle<TCO_SkillItem>& card) {
    return card->Object().IsActiveSelf();
}

/// Puts `number` in place of the "{0}" of a skill's text.
std::string Describe(std::string detail, const std::string& number) {
    constexpr std::string_view kPlaceholder = "{0}";
    const std::size_t at = detail.find(kPlaceholder);
    // Only the first placeholder is replaced, and a text without one comes back unchanged.
    return at == std::string::npos ? detail : detail.replace(at, kPlaceholder.size(), number);
}

}  // namespace

DESCRIBE_RECORD(TCO_SkillSetInfo, skillType, skillId, icon, isGoSkill, go_creatorPre)
DESCRIBE_RECORD(TCO_SkillDesColor, skillType, color)
REGISTER_COMPONENT(ThreeChooseOneDlg, BaseDlg, btn_refresh, go_skillItemPre, childPanelCtr, list_SkillSetInfo,
                   list_SkillColor, color_liftNum, trs_SkillChoose, trs_SkillLift, tco_GoSkillMgr, OnRefreshBtnClick);

void ThreeChooseOneDlg::InitInfo() {
    EventManager::AddEvent(EventDicKey::Event_TCO, Event_TCO::evt_markTcoLevelNum, this,
                           &ThreeChooseOneDlg::MarkTCOLevel);
    childPanelCtr.InitInfo();
}

void ThreeChooseOneDlg::OnShow(const std::any& obj, Action _callback) {
    BaseDlg::OnShow(obj, std::move(_callback));
    // When this guide step starts it takes the place of the deal, so no cards are made or filled
    // on this show.
    if (NewGuideManager::Instance().TryDoGuideStart(GuideStep::kTakeSword)) return;

    mLastDoorColor = GlobalProparty::doorColor_lastLevel;
    while (list_SkillItem.size() < kCardCount) {
        list_SkillItem.emplace_back(
            &go_skillItemPre->Instantiate({.parent = trs_SkillChoose}).Require<TCO_SkillItem>());
    }
    InitSkillItem();
    if (std::ranges::none_of(list_SkillItem, IsDealt)) {
        // Whoever is showing the dialog gets to finish first.
        btn_refresh->Object().SetActive(false);
        // Zero delay on the real clock, so a slowed or stopped game time cannot hold it back.
        Delay(this, 0, Leave, Clock::Real);
        return;
    }
    IsShowRefreshBtn();
    NewGuideManager::Instance().TryDoGuideStart(GuideStep::kPickSkill);
}

void ThreeChooseOneDlg::OnHide(Action _callback) {
    BaseDlg::OnHide(std::move(_callback));
    // Drops a Leave still waiting from OnShow, which would otherwise move the run on after the
    // dialog is closed.
    CancelTimers(this);
    TimeScaleMgr::RestoreTimeScale(false, false);
    childPanelCtr.HideAllPanels();
}

void ThreeChooseOneDlg::Leave() {
    UIManager::Instance().HideDlg<ThreeChooseOneDlg>();
    LevelManager::Instance().GoToNextMissionPart();
}

void ThreeChooseOneDlg::InitSkillItem() {
    ChooseFamily();
    mList_randomRateItems.clear();
    for (const Vec2Int& range : mPropertyRange) {
        // Both ends belong to the range, and every entry weighs the same: (3, 5) and (9, 9) give
        // 3, 4, 5 and 9.
        for (int markNum = range.x; markNum <= range.y; ++markNum) mList_randomRateItems.push_back({markNum, 1});
    }

    for (const Handle<TCO_SkillItem>& card : list_SkillItem) {
        // The cards draw from one shared pool, so an entry given to one card is gone for the next;
        // once it is empty, the remaining cards are hidden.
        const std::optional<TCO_ConfigInfo> row = GetInfoWithLevelLimit();
        card->Object().SetActive(row.has_value());
        if (row) FillCard(*card, *row);
    }
}

// A Rainbow door keeps the family and the ranges of the deal before it; with none before, it counts as red.
void ThreeChooseOneDlg::ChooseFamily() {
    // The level flow has moved on already, so this is the level just cleared.
    const LevelDataConfigInfo level = GlobalProparty::levelDataConfig->GetInfo(AppData::Instance().enemyLevel - 1);
    if (mLastDoorColor == DoorColor::Green) {
        mTcoSkillType = TCO_SkillType::AUX;
        mPropertyRange = level.propertyIdRange_Green;
    } else if (mLastDoorColor == DoorColor::Blue) {
        mTcoSkillType = TCO_SkillType::DEF;
        mPropertyRange = level.propertyIdRange_Blue;
    } else if (mLastDoorColor == DoorColor::Red || !mTcoSkillType) {
        mTcoSkillType = TCO_SkillType::ATK;
        mPropertyRange = level.propertyIdRange_Red;
    }
}

std::optional<TCO_ConfigInfo> ThreeChooseOneDlg::GetInfoWithLevelLimit() {
    while (const std::optional<RandomRateItem> drawn = GameUtils::RandomRateIndex(mList_randomRateItems, false)) {
        const TCO_ConfigInfo row = ConfigManager::Instance().tcoConfig->GetInfoFromMarkNum(drawn->id);
        // With a limit of 3, a row whose skill was picked twice passes, and one whose skill was
        // picked three times is thrown away.
        if (GetTcoItemLevel(row.skillId) < row.levelLimit) return row;
    }
    return std::nullopt;
}

void ThreeChooseOneDlg::FillCard(TCO_SkillItem& card, const TCO_ConfigInfo& row) {
    // Rolled first, because the roll also sets str_liftNum, which the detail text below needs.
    const float value = row.isIntNum == 1 ? static_cast<float>(GetIntLiftNum(row)) : GetFloatLiftNum(row);
    card.mConfigInfo = row;
    card.skillId = row.skillId;

    const auto look = std::ranges::find_if(list_SkillSetInfo, [&](const TCO_SkillSetInfo& info) {
        return info.skillType == mTcoSkillType && info.skillId == row.skillId;
    });
    card.image_icon->sprite = look != list_SkillSetInfo.end() ? look->icon : nullptr;
    card.image_icon->SetEnabled(static_cast<bool>(card.image_icon->sprite));

    const auto nameColor = std::ranges::find(list_SkillColor, *mTcoSkillType, &TCO_SkillDesColor::skillType);
    card.tmp_SkillName->SetText(row.propertyName);
    card.tmp_SkillName->color = nameColor != list_SkillColor.end() ? nameColor->color : Color::White();
    card.tmp_Detail->SetText(Describe(
        row.detail, Utils::RichTextUtil::RichText_IncreaseSize_Color(kNumberSizeStep, color_liftNum, str_liftNum)));

    // The callback is added, not assigned, so without clearing it a refilled card would run
    // BtnCallback once for each deal.
    card.ClearHandler();
    card.handler_tcoSkill = BindSkillEffect(row.skillId, value, card.pars, tco_GoSkillMgr);
    card.handler_tcoSkill_cb.Add(this, &ThreeChooseOneDlg::BtnCallback);
    card.ResetBtnListener();
}

int ThreeChooseOneDlg::GetIntLiftNum(const TCO_ConfigInfo& row) {
    const int value = VectorExtension::GetIntRandomNum(row.propertyRange);
    // Only the text changes here: the modifier gets the rolled value, while the card may show the
    // count that the skill object would reach with it.
    const int shown =
        ShowsCountAfterPick(row.skillId) ? tco_GoSkillMgr->GetCreator(row.skillId)->GetLiftLaterNum(value) : value;
    str_liftNum = std::to_string(shown);
    return value;
}

float ThreeChooseOneDlg::GetFloatLiftNum(const TCO_ConfigInfo& row) {
    const float value = VectorExtension::GetFloatRandomNum(row.propertyRange, kFractionDecimals);
    str_liftNum = FloatExtension::GetPercent(value, kPercentDecimals);
    return value;
}

void ThreeChooseOneDlg::IsShowRefreshBtn() {
    const NewGuideManager& guide = NewGuideManager::Instance();
    // The button stays away while either guide step is waiting, and its showing is reported only
    // when it does appear.
    const bool shown = !guide.IsGuideWaite(GuideStep::kTakeSword) && !guide.IsGuideWaite(GuideStep::kPickSkill);
    btn_refresh->Object().SetActive(shown);
    if (shown) Analytics::ReportAdButtonShow("道具_换一批三选一", Analytics::AdPlace::InRun);
}

// The new deal does not depend on an advert being ready.
void ThreeChooseOneDlg::OnRefreshBtnClick() {
    AdService::Get().ShowRewardedAd(Settings::Get().adverts.rewardedUnitId);
    // The pool is built afresh, so skills just turned down can come up again; the door colour is
    // unchanged, and with it the family.
    InitSkillItem();
}

void ThreeChooseOneDlg::BtnCallback(TCO_SkillItem* card) {
    // A failed roll ends the pick here. Otherwise the dialog stays open for the double panel,
    // which gets the card before it is shown.
    if (!FightUtils::IsRateSuccess(LevelManager::Instance().levelDataConfigInfo_cur.doubleGetBtnRate)) return Leave();
    if (auto* panel = dynamic_cast<DoubleGetPanel*>(childPanelCtr.GetChildPanel(kDoublePanel))) panel->SetData(*card);
    childPanelCtr.ShowPanel(kDoublePanel);
}

Handle<TCO_SkillItem> ThreeChooseOneDlg::GetTCOItem(int skillId) const {
    for (const Handle<TCO_SkillItem>& card : list_SkillItem) {
        // A hidden card keeps the skill id of an earlier deal, so it must not count as a match.
        if (IsDealt(card) && card->skillId == skillId) return card;
    }
    return nullptr;
}

int ThreeChooseOneDlg::GetTcoItemLevel(int skillId) const {
    const auto picks = dic_tcoLevelMark.find(skillId);
    return picks == dic_tcoLevelMark.end() ? 0 : picks->second;
}

void ThreeChooseOneDlg::ClearTCOdata() {
    tco_GoSkillMgr->ClearData();
    // With the counts gone, skills that had reached their limit can be dealt again.
    dic_tcoLevelMark.clear();
}

}  // namespace Quorvan
