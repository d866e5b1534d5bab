#pragma once

#include <functional>

#include "data/records/new_guide_items.h"
#include "engine/scene/lazy_singleton.h"
#include "foundation/game.h"

namespace Quorvan {

class TrainPanel;
class UIBottomItem;

/// The ids of the tutorial's steps, in the order a new player meets them.
namespace GuideStep {
inline constexpr int kFirstRun = 0;
inline constexpr int kTakeSword = 10;
inline constexpr int kPickSkill = 20;
inline constexpr int kMultiplyReward = 30;
inline constexpr int kOpenWeaponsToCraft = 34;
inline constexpr int kCraftWeapon = 35;
inline constexpr int kBackFromCrafting = 36;
inline constexpr int kStartFirstChapter = 37;
inline constexpr int kOpenWeaponsToAdvance = 45;
inline constexpr int kAdvanceWeapon = 50;
inline constexpr int kSpare = 60;           ///< Nothing starts or ends it.
inline constexpr int kSpareOnWeapons = 70;  ///< The same, but a launch that resumes at it opens the weapons.
inline constexpr int kBackFromAdvancing = 80;
inline constexpr int kStartSecondChapter = 90;
inline constexpr int kOpenTraining = 100;
inline constexpr int kStartTraining = 110;
inline constexpr int kOpenTalents = 120;
}  // namespace GuideStep

/// The ids of the first-time moments that `NewGuideItems` reports.
namespace GuidePoint {
inline constexpr int kEnteredGame = 999;
inline constexpr int kFirstHop = 1000;
inline constexpr int kFirstGold = 1001;
inline constexpr int kFirstEnemy = 1002;
inline constexpr int kFirstEnemyMark = 1003;  ///< Enemies mark this one and those up to the next, in turn.
inline constexpr int kLastEnemyMark = 1005;
}  // namespace GuidePoint

/// Guides the first play-through. One saved step waits at a time. Screens offer a step when they open and end it when
/// the player has done what it asks; both do nothing unless that step is the one waiting.
///
/// A step never dims the screen with nothing to press: one whose target is missing or out of reach ends instead.
///
/// What each step does is in new_guide_steps.cpp.
class NewGuideManager : public LazySingleton<NewGuideManager> {
public:
    bool isDebug = false;
    Handle<SceneObject> trs_mainStartGameBtn;
    Handle<SceneObject> trs_tcoItemParent;
    Handle<SceneObject> trs_weaponToggle;
    Handle<Button> btn_weaponMake;
    Handle<UIBottomItem> cs_mainLayerBottomItem;
    Handle<SceneObject> trs_liftDlgBackBtn;
    Handle<SceneObject> trs_weaponAdvanceToggle;
    Handle<Button> btn_weaponAdvance;
    Handle<Button> btn_equWeapon_Advance;
    Handle<Button> btn_OpenClose;  ///< In the skill picker: hands the hero his sword.
    Handle<Button> btn_gameResult_ad;
    Handle<SceneObject> go_gameresult_adImg;
    Handle<Button> btn_pauseGame_GameLayer;
    Handle<Button> btn_liftWeapon;
    Handle<Button> btn_equWeapon_lift;
    Handle<SceneObject> go_firstGuideJumpAni;
    Handle<Button> btn_weaponTrainStart;
    Handle<TrainPanel> cs_trainPanel;

    NewGuideItemData* waitGuideItemDataCur = nullptr;  ///< Points into the saved record.
    bool isFinish = false;                             ///< Every step was done at launch.

    /// Resumes at the first step that is not done.
    void InitInfo();

    /// True when that step is the one waiting. Offering a step that is under way changes nothing.
    bool TryDoGuideStart(int _id);
    bool TryDoGuideEnd(int _id);
    bool IsGuideWaite(int _id) const { return waitGuideItemDataCur && waitGuideItemDataCur->id == _id; }

    /// Null when no step has that id.
    static NewGuideItemData* GetGuideItemData(int _id);
    void SetNextWaitGuide(int _id);
    static bool IsBeginNewGuide();  ///< Some step is not done.

    /// Before every save: decides where the next launch resumes if the game stops here.
    void DoGuideBreakOff();

private:
    static constexpr float kSettleSeconds = 0.07f;

    /// One press of a step that takes several.
    struct Stage {
        std::function<SceneObject*()> target;
        bool spendsCurrency = false;  ///< The step counts as done from this press on, so it is never asked for twice.
    };

    void OnDestroy() override;

    void Resume();
    bool MayAct(int id) const;
    void DoGuideStart(int id);
    void DoGuideEnd();
    void RunEndAction(int id);
    static void MarkDone(int id, bool done = true);

    void StartFirstRun();
    void OfferSword();
    void PointAtSkillCard();
    void PointAtMultiplier();
    void PointAtWeaponsTab(int talkId);
    void PointAtTab(std::string_view name);
    void PointAtWeaponCrafting();
    void PointAtWeaponAdvance();
    void PointAtTraining();
    /// Highlights each target in turn, and ends the step after the last press.
    void RunStages(std::vector<Stage> stages);

    /// Lifts the target over the dimmed screen, or ends the step and returns false when it cannot be pressed.
    bool Highlight(SceneObject* target);
    void Say(int talkId);
    void OnPress(SceneObject& target, const Action& action);
    /// Adds a listener to one of `owner`'s lists, until `TidyUp`.
    template <class List>
    void Listen(Component& owner, List& list, typename List::Listener listener) {
        list.Add(listener);
        undo.emplace_back([alive = Handle(&owner), &list, listener] {
            if (alive) list.Remove(listener);
        });
    }
    /// Gives a screen that has just opened time to settle. Nothing can be touched meanwhile.
    void After(float seconds, Action action);
    /// Takes back the highlight, the speech bubble, and every listener and wait of the step.
    void TidyUp();

    std::vector<Action> undo;  ///< What `TidyUp` has to do, last first.
    bool isStarted = false;
};

}  // namespace Quorvan
