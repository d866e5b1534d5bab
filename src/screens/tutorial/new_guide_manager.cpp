/*
 * Runs the tutorial as a chain of steps kept in AppData, awaiting one at a time through
 * waitGuideItemDataCur. InitInfo finds the first step not done and hooks DoGuideBreakOff to the
 * save handler; the TryDo methods then act only for the awaited id. A step can be played in
 * stages, each highlighting a control and waiting for its press. What a stage changes on screen
 * leaves its reversal in undo, which TidyUp runs before the next stage or step. DoGuideEnd marks
 * the step done and moves on to its nextId.
 */
#include "screens/tutorial/new_guide_manager.h"

#include "data/app_data.h"
#include "data/game_setting.h"
#include "engine/core/log.h"
#include "engine/scene/register_component.h"
#include "engine/timing/delay.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/toggle.h"
#include "foundation/state/game_manager.h"
#include "foundation/state/global_proparty.h"
#include "screens/framework/ui_manager.h"
#include "screens/menus/ui_bottom_item.h"
#include "screens/progression/train_panel.h"
#include "screens/run/talk_tip.h"
#include "screens/tutorial/new_guid_hight_lifht_dlg.h"
#include "services/analytics/reports.h"

namespace Quorvan {
namespace {

using namespace GuideStep;

// waitGuideItemDataCur points into this vector, so its items must not move while a step is
// awaited.
std::vector<NewGuideItemData>& Steps() {
    return AppData::Instance().newGuideItems.list_datas;
}

NewGuideItemData* FirstStepNotDone() {
    const auto found = std::ranges::find(Steps(), false, &NewGuideItemData::isTrigger);
    return found == Steps().end() ? nullptr : &*found;
}

void SkipEveryStep() {
    for (const char* module : {"Toggle_Train", "Toggle_Talent", "Toggle_Store"}) GameManager::UnlockModule(module);
    for (NewGuideItemData& step : Steps()) step.isTrigger = true;
}

/// A page that opened in this frame has not been laid out yet.
void ArrangeAround(const SceneObject& object) {
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        LayoutGroup* layout = above->Get<LayoutGroup>();
        if (layout && layout->IsRunning()) layout->Arrange();
    }
}

// The control's centre must lie on the screen; one that is partly cut off by the edge still
// passes.
bool CanBePressed(const SceneObject& target) {
    const Control* control = target.GetInChildren<Control>();
    if (!control || !control->IsRunning() || !control->interactable) return false;
    const Rect screen = UIManager::Instance().Object().Require<Widget>().WorldRect();
    return screen.Contains(control->GetWidget().WorldRect().Centre());
}

}  // namespace

REGISTER_COMPONENT(NewGuideManager, Component, isDebug, trs_mainStartGameBtn, trs_tcoItemParent, trs_weaponToggle,
                   btn_weaponMake, cs_mainLayerBottomItem, trs_liftDlgBackBtn, trs_weaponAdvanceToggle,
                   btn_weaponAdvance, btn_equWeapon_Advance, btn_OpenClose, btn_gameResult_ad, go_gameresult_adImg,
                   btn_pauseGame_GameLayer, btn_liftWeapon, btn_equWeapon_lift, go_firstGuideJumpAni,
                   btn_weaponTrainStart, cs_trainPanel);

void NewGuideManager::InitInfo() {
    const GameSetting& setting = GlobalProparty::GameSetting();
    // This comes before the check below, which then finds no step left and ends the tutorial at
    // once.
    if (setting.isDev && setting.isPassGuide) SkipEveryStep();
    isFinish = !IsBeginNewGuide();
    if (isFinish) return;
    AppData::Instance().SaveGameDataHandler.Add(this, &NewGuideManager::DoGuideBreakOff);
    Resume();
}

void NewGuideManager::Resume() {
    // Not null here, because InitInfo returns early when every step is done.
    waitGuideItemDataCur = FirstStepNotDone();
    const int id = waitGuideItemDataCur->id;
    if (isDebug) Log::Debug("{}_notTrigger_INIT!", id);
    // Only these two steps are started from here, once the menu is up. Any other waits for a call
    // to TryDoGuideStart.
    if (id != kAdvanceWeapon && id != kSpareOnWeapons) return;

    const auto isMenuUp = [this] { return cs_mainLayerBottomItem->IsRunning(); };
    const auto openWeapons = [this, id] {
        cs_mainLayerBottomItem->NoticeTog("Toggle_Weapon");
        TryDoGuideStart(id);
    };
    Chain().Until(isMenuUp).Wait(kSettleSeconds).Do(openWeapons).Start(this, Clock::Real);
}

void NewGuideManager::OnDestroy() {
    if (waitGuideItemDataCur) AppData::Instance().SaveGameDataHandler.Remove(this, &NewGuideManager::DoGuideBreakOff);
}

bool NewGuideManager::IsBeginNewGuide() {
    return FirstStepNotDone() != nullptr;
}

NewGuideItemData* NewGuideManager::GetGuideItemData(int _id) {
    const auto found = std::ranges::find(Steps(), _id, &NewGuideItemData::id);
    return found == Steps().end() ? nullptr : &*found;
}

void NewGuideManager::MarkDone(int id, bool done) {
    if (NewGuideItemData* step = GetGuideItemData(id)) step->isTrigger = done;
}

void NewGuideManager::SetNextWaitGuide(int _id) {
    waitGuideItemDataCur = GetGuideItemData(_id);
    isStarted = false;
    if (isDebug) Log::Debug("nextWaitId:{}", _id);
}

bool NewGuideManager::MayAct(int id) const {
    if (isFinish) return false;
    if (!waitGuideItemDataCur && isDebug) Log::Debug("guideId:{} isNull", id);
    return IsGuideWaite(id);
}

// Also true for a step that is already under way, which is not started again. SetNextWaitGuide
// clears isStarted for the step that follows.
bool NewGuideManager::TryDoGuideStart(int _id) {
    if (!MayAct(_id)) return false;
    if (!isStarted) DoGuideStart(_id);
    return true;
}

bool NewGuideManager::TryDoGuideEnd(int _id) {
    if (!MayAct(_id)) return false;
    DoGuideEnd();
    return true;
}

void NewGuideManager::DoGuideEnd() {
    NewGuideItemData& step = *waitGuideItemDataCur;
    if (isDebug) Log::Debug("{}_GuidEnd", step.id);
    step.isTrigger = true;
    // Only the pointer moves on, so step still refers to the finished item below. The next step is
    // awaited before TidyUp and RunEndAction run, so whatever they set off already meets the new
    // id.
    SetNextWaitGuide(step.nextId);
    Analytics::ReportGuide(step.id, step.guideName);
    TidyUp();
    RunEndAction(step.id);
}

void NewGuideManager::DoGuideBreakOff() {
    if (!waitGuideItemDataCur) return;
    const int id = waitGuideItemDataCur->id;
    if (isDebug) Log::Debug("{}_DoGuideBreakOff", id);
    // Only the stored marks change here, and the awaited step stays the same. The marks decide
    // where FirstStepNotDone resumes the next time.
    switch (id) {
        // A run is never saved, so one that is left unfinished is played again.
        case kFirstRun:
        case kTakeSword:
        case kPickSkill:
        case kMultiplyReward: MarkDone(kFirstRun, false); break;
        case kBackFromAdvancing:
        case kOpenTraining:
        case kStartTraining: MarkDone(id); break;
        case kStartSecondChapter: MarkDone(id, false); break;
        default: break;
    }
}

bool NewGuideManager::Highlight(SceneObject* target) {
    // The check below and the hand both go by the target's position, so the layout has to be up to
    // date first.
    if (target) ArrangeAround(*target);
    if (!target || !CanBePressed(*target)) {
        // A step whose target cannot be pressed would block the tutorial for good, so it counts as
        // done. On false the step has already ended, and the caller must not go on with it.
        DoGuideEnd();
        return false;
    }
    // The target's neighbours must not close the gap it leaves.
    if (const Handle layout = target->Parent()->Get<LayoutGroup>(); layout && layout->Enabled()) {
        layout->SetEnabled(false);
        undo.emplace_back([layout] { layout->SetEnabled(true); });
    }
    UIManager::Instance().ShowDlg<NewGuid_HightLifhtDlg>(NewGuid_HightLifhtDlg::Targets{target});
    // Added after the layout's reversal and therefore run before it: the target is back under its
    // parent when the layout is switched on again.
    undo.emplace_back([] { UIManager::Instance().HideDlg<NewGuid_HightLifhtDlg>(); });
    return true;
}

void NewGuideManager::Say(int talkId) {
    TalkTip::Instance().OnShow(talkId);
    undo.emplace_back([] { TalkTip::Instance().OnHide(); });
}

void NewGuideManager::OnPress(SceneObject& target, const Action& action) {
    Control* control = target.GetInChildren<Control>();
    if (auto* toggle = dynamic_cast<Toggle*>(control)) {
        // A toggle also reports being switched off, which is not the press awaited here.
        Listen(*toggle, toggle->changed, [action](bool isOn) {
            if (isOn) action();
        });
    } else if (auto* button = dynamic_cast<Button*>(control)) {
        Listen(*button, button->clicked, action);
    }
}

void NewGuideManager::After(float seconds, Action action) {
    GameManager::EnableUIInteractable(false);
    // The reversal is needed even when the wait has run out, since it is also what switches touch
    // on again. If the step ends early, it cancels the action.
    undo.emplace_back([wait = Delay(this, seconds, std::move(action), Clock::Real)]() mutable {
        wait.Cancel();
        GameManager::EnableUIInteractable(true);
    });
}

// Takes the first stage and hands the rest to the listener. With two stages, the first press
// tidies up and calls this with one left, the second with none, and the empty list ends the step.
void NewGuideManager::RunStages(std::vector<Stage> stages) {
    if (stages.empty()) return DoGuideEnd();
    const Stage stage = stages.front();
    stages.erase(stages.begin());
    // Looked up only when the stage begins, so it can be something that the previous press has
    // opened.
    SceneObject* target = stage.target();
    if (!Highlight(target)) return;
    OnPress(*target, [this, stage, stages] {
        // Marked at the press rather than at the end of the step, so that breaking off in a later
        // stage does not by itself make the player pay again.
        if (stage.spendsCurrency) waitGuideItemDataCur->isTrigger = true;
        TidyUp();
        RunStages(stages);
    });
}

void NewGuideManager::TidyUp() {
    // The list is emptied before the actions run, so one that adds a reversal or calls TidyUp does
    // not disturb the loop. They run last first, each undoing its change on top of the earlier
    // ones.
    const std::vector<Action> actions = std::exchange(undo, {});
    std::for_each(actions.rbegin(), actions.rend(), [](const Action& action) { action(); });
}

}  // namespace Quorvan
