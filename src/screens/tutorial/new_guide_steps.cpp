// What each step of the tutorial asks of the player, and what follows it.

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "foundation/state/constants.h"
#include "foundation/state/global_proparty.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/levels/level_manager.h"
#include "screens/framework/ui_manager.h"
#include "screens/menus/ui_bottom_item.h"
#include "screens/progression/tco_skill_item.h"
#include "screens/progression/three_choose_one_dlg.h"
#include "screens/progression/weapon_item.h"
#include "screens/progression/weapon_lift_dlg.h"
#include "screens/progression/weapon_make_dlg.h"
#include "screens/progression/weapon_panel.h"
#include "screens/tutorial/new_guide_manager.h"

namespace Quorvan {
namespace {

using namespace GuideStep;

// Only the preferred card for the skill lesson: PointAtSkillCard accepts another when this one was
// not dealt.
constexpr int kTaughtSkillId = 112002;
constexpr int kCraftedGunId = 102;
constexpr int kAdvancedGunId = 101;
constexpr float kTrainingTabSettleSeconds = 0.08f;

// The speech bubble's texts.
constexpr int kTalkCrafting = 0;
constexpr int kTalkAdvancing = 1;
constexpr int kTalkTraining = 2;

/// The step keeps waiting until the player has opened this chapter.
int ChapterNeededBy(int id) {
    switch (id) {
        case kOpenWeaponsToAdvance:
        case kAdvanceWeapon: return 2;
        case kOpenTraining:
        case kStartTraining: return 3;
        // The test in DoGuideStart is a strict less-than, so 0 holds no step back.
        default: return 0;
    }
}

// Passes a missing component on as a null object, which Highlight answers by ending the step.
// Callers therefore need no null test of their own.
SceneObject* ObjectOf(const Component* component) {
    return component ? &component->Object() : nullptr;
}

void SetActive(SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Searches for the panel at every call instead of keeping a pointer to a cell. Null means that no
// panel was found or that it has no item for this weapon.
SceneObject* WeaponCell(int weaponId) {
    WeaponPanel* panel = UIManager::Instance().Object().GetInChildren<WeaponPanel>();
    return panel ? ObjectOf(panel->GetWeaopnItem(weaponId)) : nullptr;
}

/// A step that ends early may leave one open, over the tab that the next step points at.
void CloseWeaponDialogs() {
    UIManager::Instance().HideDlg<WeaponMakeDlg>();
    UIManager::Instance().HideDlg<WeaponLiftDlg>();
}

}  // namespace

void NewGuideManager::DoGuideStart(int id) {
    if (isDebug) Log::Debug("{}_DoGuideStart", id);
    // Leaves before isStarted is set, so a step held back by its chapter can be offered again
    // later. With a highest chapter of 1, kAdvanceWeapon needs 2 and stops here; once it is 2, the
    // step goes ahead.
    if (LevelManager::GetHeighestChapter(1) < ChapterNeededBy(id)) return;
    // Set before the switch because a step can end inside it: StartFirstRun ends itself, and
    // Highlight ends a step whose target is missing. Set afterwards, the flag would mark a
    // finished step as started.
    isStarted = true;
    switch (id) {
        case kFirstRun: return StartFirstRun();
        case kTakeSword: return OfferSword();
        case kPickSkill: return After(kSettleSeconds, [this] { PointAtSkillCard(); });
        case kMultiplyReward: return PointAtMultiplier();
        case kOpenWeaponsToCraft: return After(kSettleSeconds, [this] { PointAtWeaponsTab(kTalkCrafting); });
        case kCraftWeapon: return After(kSettleSeconds, [this] { PointAtWeaponCrafting(); });
        case kOpenWeaponsToAdvance: return After(kSettleSeconds, [this] { PointAtWeaponsTab(kTalkAdvancing); });
        case kAdvanceWeapon: return After(kSettleSeconds, [this] { PointAtWeaponAdvance(); });
        case kBackFromCrafting:
        case kBackFromAdvancing: return PointAtTab("Toggle_Fight");
        case kStartFirstChapter:
        case kStartSecondChapter: return RunStages({{[this] { return trs_mainStartGameBtn; }}});
        case kOpenTraining: return After(kTrainingTabSettleSeconds, [this] { PointAtTab("Toggle_Train"); });
        case kStartTraining: return PointAtTraining();
        default: return;
    }
}

// Two of these cases offer the following step at once. TryDoGuideStart ignores any id but the
// waiting one, so the wait must already have moved on to that step when this runs.
void NewGuideManager::RunEndAction(int id) {
    switch (id) {
        case kTakeSword:
            SetActive(ObjectOf(btn_OpenClose), false);
            ThreeChooseOneDlg::Leave();
            break;
        case kMultiplyReward:
            // Puts back what earlier code changed: PointAtMultiplier hid the advert image, while
            // StartFirstRun hid the pause button and set froceLive. Those last two stay in force
            // from step 0 until step 30 ends here.
            SetActive(go_gameresult_adImg, true);
            SetActive(ObjectOf(btn_pauseGame_GameLayer), true);
            PlayerManager::Instance().froceLive = false;
            // Step 0 was already ended by StartFirstRun. Marking it again makes sure it counts as
            // done now that the reward is reached, even if its mark was taken back in between.
            MarkDone(kFirstRun);
            break;
        case kCraftWeapon:
            CloseWeaponDialogs();
            TryDoGuideStart(kBackFromCrafting);
            break;
        case kAdvanceWeapon:
            CloseWeaponDialogs();
            TryDoGuideStart(kBackFromAdvancing);
            break;
        default: break;
    }
}

void NewGuideManager::StartFirstRun() {
    SetActive(ObjectOf(btn_pauseGame_GameLayer), false);
    LevelManager::Instance().GoToGameFightScene();
    GlobalProparty::gameResultData.InitPlayType(MConstantValue::play_type_risk);
    // The test keeps a first run that is played again from reporting the same moment twice.
    if (!NewGuideItems::IsTriggeredEvtPoint(GuidePoint::kFirstHop))
        NewGuideItems::DoEvtPointBefore(GuidePoint::kFirstHop);
    PlayerManager::Instance().froceLive = true;
    // This step waits for no press, so it ends itself once the fight is set up. The hidden pause
    // button and froceLive outlast it.
    DoGuideEnd();
}

void NewGuideManager::OfferSword() {
    SceneObject* offer = ObjectOf(btn_OpenClose);
    SetActive(offer, true);
    // False also covers a null offer, so the dereference below is reached only with a real object.
    // The step is over by then and must not gain a listener.
    if (!Highlight(offer)) return;
    OnPress(*offer, [this] {
        PlayerManager::Instance().ForceOpenCloseFightMode();
        DoGuideEnd();
    });
}

void NewGuideManager::PointAtSkillCard() {
    // Looks for the taught skill first and falls back to a card under trs_tcoItemParent. If
    // neither is there, card stays null and Highlight ends the step.
    TCO_SkillItem* card = Handle(UIManager::GetDlg<ThreeChooseOneDlg>())->GetTCOItem(kTaughtSkillId);
    // A first run that is played again starts in a later chapter, which need not deal that skill.
    if (!card && trs_tcoItemParent) card = trs_tcoItemParent->GetInChildren<TCO_SkillItem>();
    if (!Highlight(ObjectOf(card))) return;
    // Waits for the card's own callback rather than a press on the highlighted object, so the step
    // ends when the card reports the choice. TidyUp removes the listener.
    Listen(*card, card->handler_tcoSkill_cb, [this](TCO_SkillItem*) { DoGuideEnd(); });
}

void NewGuideManager::PointAtMultiplier() {
    SetActive(go_gameresult_adImg, false);  // This once, it costs no advert.
    RunStages({{[this] { return ObjectOf(btn_gameResult_ad); }}});
}

// The tab bar ends the steps that point at a tab.
void NewGuideManager::PointAtWeaponsTab(int talkId) {
    // Speaks only when the highlight worked. Otherwise the step has already ended, and the bubble
    // would open with no step left to take it back.
    if (Highlight(trs_weaponToggle)) Say(talkId);
}

void NewGuideManager::PointAtTab(std::string_view name) {
    Highlight(cs_mainLayerBottomItem ? ObjectOf(cs_mainLayerBottomItem->GetTog(name)) : nullptr);
}

void NewGuideManager::PointAtWeaponCrafting() {
    // Six presses, of which the second and fourth spend. A player who leaves after pressing
    // btn_weaponMake has the step counted as done, and so is not asked to pay for it again. The
    // cell is a target twice, because the crafted weapon is opened again before btn_liftWeapon is
    // pressed.
    RunStages({
        {[] { return WeaponCell(kCraftedGunId); }},
        {.target = [this] { return ObjectOf(btn_weaponMake); }, .spendsCurrency = true},
        {[] { return WeaponCell(kCraftedGunId); }},
        {.target = [this] { return ObjectOf(btn_liftWeapon); }, .spendsCurrency = true},
        {[this] { return ObjectOf(btn_equWeapon_lift); }},
        {[this] { return trs_liftDlgBackBtn; }},
    });
}

void NewGuideManager::PointAtWeaponAdvance() {
    // Only the third of the five presses spends. Leaving before it keeps the step undone, while
    // leaving at the fourth or fifth finds it counted as done.
    RunStages({
        {[] { return WeaponCell(kAdvancedGunId); }},
        {[this] { return trs_weaponAdvanceToggle; }},
        {.target = [this] { return ObjectOf(btn_weaponAdvance); }, .spendsCurrency = true},
        {[this] { return ObjectOf(btn_equWeapon_Advance); }},
        {[this] { return trs_liftDlgBackBtn; }},
    });
}

void NewGuideManager::PointAtTraining() {
    // Speaks before the highlight, because RunStages may end the step at once when the button is
    // missing. In this order that ending can still take the bubble back.
    Say(kTalkTraining);
    RunStages({{[this] { return ObjectOf(btn_weaponTrainStart); }}});
}

}  // namespace Quorvan
