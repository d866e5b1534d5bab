/*
 * Runs the course of a game through routines, timers and fades. GoToGameFightScene and
 * GoToNextMissionPart both end in IE_GoToNextMissionPart, which darkens the screen, loads a room
 * and lets the hero in. A clear opens the doors, a door leads to the transit room, and that leads
 * back to the same routine. EndRun brings the result, GotoGameMainScene the menu. Rooms are
 * swapped under black, and the callbacks of doors and portals compare passage before they act,
 * since the flow may have moved on while they waited.
 */
#include "gameplay/levels/level_manager.h"

#include "data/app_data.h"
#include "data/config_manager.h"
#include "data/game_setting.h"
#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/device.h"
#include "engine/scene/object_template.h"
#include "engine/scene/register_component.h"
#include "engine/timing/delay.h"
#include "foundation/assets/keyed_asset_loader.h"
#include "foundation/events/event_manager.h"
#include "foundation/state/game_manager.h"
#include "foundation/state/global_proparty.h"
#include "foundation/stats/qv_float_modifier.h"
#include "foundation/time/date_time_manager.h"
#include "foundation/time/time_scale_mgr.h"
#include "foundation/utils/vector_extension.h"
#include "gameplay/enemies/a_star_mgr.h"
#include "gameplay/enemies/enemy_manager.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/levels/camera/camera_mgr.h"
#include "gameplay/levels/camera/global_light_mgr.h"
#include "gameplay/levels/room_pictures.h"
#include "gameplay/levels/scene_go_2_next_level.h"
#include "gameplay/weapons/player_weapon_mgr.h"
#include "screens/framework/transition_dlg.h"
#include "screens/framework/ui_manager.h"
#include "screens/menus/main_layer.h"
#include "screens/progression/three_choose_one_dlg.h"
#include "screens/run/game_layer.h"
#include "screens/run/game_result_dlg.h"
#include "screens/run/pause_game_dlg.h"
#include "screens/run/player_dead_dlg.h"
#include "screens/run/victory_dlg.h"
#include "services/adverts/adverts.h"

namespace Quorvan {
namespace {

constexpr float kClearToNoticeSeconds = 1;
// Counted from the notice, so a chapter's result comes 1 + 1 = 2 seconds after its last clear.
constexpr float kNoticeToResultSeconds = 1;

TransitionDlg& Fade() {
    return *Handle(UIManager::GetDlg<TransitionDlg>());
}

void SwitchUnderBlack(Action underBlack, Action afterwards) {
    Fade().ShowTransitionDlg(TransitionDlg::kFadeIn, TransitionDlg::kFadeOut, std::move(underBlack),
                             std::move(afterwards));
}

void HideBossBar() {
    EventManager::TriggerEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_showBossHpProgress, false);
}

}  // namespace

REGISTER_COMPONENT(LevelManager, Component, levelPathHead, trs_sceneGoParent, list_sceneGoModels);

void LevelManager::InitInfo() {
    GlobalProparty::Scene_GoPar = trs_sceneGoParent;
    // The transit room may be switched off at this point, so the search has to include inactive
    // objects. The rest of the flow uses this handle without testing it, so InitInfo must come
    // first.
    cs_SceneGo_2NextLevel = trs_sceneGoParent->GetInChildren<SceneGo_2NextLevel>(Search::IncludeInactive);
}

void LevelManager::GoToGameFightScene() {
    ++passage;
    isRunOver = isChapterWon = false;
    ChooseLevelRow();  // Already now, since the caller reports the run's start before the fade is over.
    DateTimeManager::Instance().SetStartGameDateTime();
    HideBossBar();
    GameManager::SetGetInFightLevel();
    PlayerManager::Instance().reliveNum.InitData();
    StartRoutine(this, IE_GoToNextMissionPart([] { UIManager::Instance().ShowLayer<GameLayer>(); }));
}

// The callback runs once the screen is dark, so a change of screen or the hiding of the transit
// room is not seen. The hero stays hidden until the room lets him in.
Routine LevelManager::IE_GoToNextMissionPart(Action fadeInCb) {
    co_await Fade().FadeInDlgAsync(TransitionDlg::kFadeIn);
    co_await Wait::NextFrame();
    if (fadeInCb) fadeInCb();
    PlayerManager::Instance().ShowRender(false);
    co_await InitSceneGo_FirstStep();
    // A failed load has already sent the flow to the menu, which has a fade of its own; going on
    // would lift the black and use an empty room.
    if (isRunOver) co_return;
    co_await Fade().FadeOutDlgAsync(TransitionDlg::kFadeOut);
    InitSceneGo_BlackBgFadeOut();
}

Routine LevelManager::InitSceneGo_FirstStep() {
    ChooseLayout();
    // A load that brings no object leaves sceneGoModel_cur empty, and the test after the wait
    // takes that as failure. This holds only if the previous room was released before the load
    // began.
    const auto enter = [this](const AssetHandle& spawned) {
        if (!spawned->Object()) return;
        SceneGoModel& layout = spawned->Object()->Require<SceneGoModel>();
        Guarded([&] { EnterLayout(layout); });
    };
    loading = KeyedAssetLoader::Instance().OnSingleSpawnAsync(GetAssetKey(), enter, Vec3(0), trs_sceneGoParent);
    while (!loading->IsDone()) co_await Wait::NextFrame();
    if (!sceneGoModel_cur) {
        AbandonRun();
        co_return;
    }
    co_await Wait::NextFrame();
    InitSceneGo_SecondStep();
}

void LevelManager::ChooseLevelRow() {
    const GameSetting& setting = GlobalProparty::GameSetting();
    int& levelId = AppData::Instance().enemyLevel;
    // levelId is a reference, so the id from the settings is written into AppData. ChooseLayout
    // comes through here for each room, so while the setting is on, moving to the next level loads
    // the same id again.
    if (setting.isChooseWave) levelId = setting.SceneLevelDataId;
    levelDataConfigInfo_cur = GlobalProparty::levelDataConfig->GetInfo(levelId);
}

void LevelManager::ChooseLayout() {
    // The id may have moved on since the row was last read, so it is read afresh for each room.
    ChooseLevelRow();
    const GameSetting& setting = GlobalProparty::GameSetting();
    if (setting.isChooseWave) {
        mCurentLevelfileHeadId = setting.SceneLevelGrade;
        mCurentLevelfileChildId = setting.SceneLevel;
        mCurentEnemyGrade = setting.EnemyGrade;
    } else {
        mCurentLevelfileHeadId = levelDataConfigInfo_cur.fileHeadId;
        // One level can have several layouts: the row gives a range and one number in it is drawn,
        // so replaying a level may show another room.
        mCurentLevelfileChildId = VectorExtension::GetIntRandomNum(levelDataConfigInfo_cur.levelRange);
        mCurentEnemyGrade = levelDataConfigInfo_cur.enemyGradeNum;
    }
    enemyDataConfigInfo_cur = ConfigManager::Instance().enemyDataConfig->GetInfo(mCurentEnemyGrade);
}

void LevelManager::EnterLayout(SceneGoModel& layout) {
    sceneGoModel_cur = &layout;
    layout.InitInfo();
    // The record rises on entering the level, before anything in it is cleared.
    TrySetHighestMissionClearLevel(levelDataConfigInfo_cur.markLevel.x, levelDataConfigInfo_cur.markLevel.y);
    GlobalLightMgr::SetGlobalLightConfigInfo(mCurentLevelfileHeadId, mCurentLevelfileChildId);
    CameraMgr::Instance().SetConfinerBorder(layout.cameraBorder);
    PlayerManager::Instance().ReachInSceneInitInfo(layout.trs_portalPos->Position2D());
    EventManager::TriggerEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_refreshLevelEnemyProgress_event);
    EventManager::TriggerEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_refreshHeighestLevelNum,
                               AppData::Instance().enemyLevel);
    GlobalProparty::isShowTCODlgThisLevel = false;
    // Lets IsMissionClear answer true again, once for this level.
    isTriggerMcFunc = false;
}

// Needs the room in place, so it runs only after the test for a failed load.
void LevelManager::InitSceneGo_SecondStep() {
    AStarMgr::Instance().SetGraphDataAndScan(*sceneGoModel_cur->AstarBounds);
    const Vec2Int mark = levelDataConfigInfo_cur.markLevel;
    EventManager::TriggerEvent(EventDicKey::Event_Player, Event_Player::OpenBothAtkMode, mark.x, mark.y);
    UnloadUnusedContent();
    PrepareRoomPictures(*sceneGoModel_cur);
}

void LevelManager::UnloadUnusedContent() {
    // Unloading comes first, so that the memory it frees can be handed back by the next call.
    Content::Get().UnloadUnused();
    Device::ReclaimFreeMemory();
}

void LevelManager::InitSceneGo_BlackBgFadeOut() {
    sceneGoModel_cur->ShowPlayerGetInScene();
}

// A room that has come in is released by its key, a load that has not produced one by its handle.
// Both are emptied afterwards, so a second call does nothing.
void LevelManager::ReleaseLayout() {
    if (sceneGoModel_cur) {
        KeyedAssetLoader::Instance().OnReleaseSingleSpawnAsync(sceneGoModel_cur->assetKey());
    } else if (loading) {
        loading->Release();
    }
    sceneGoModel_cur = nullptr;
    loading = nullptr;
}

void LevelManager::AbandonRun() {
    // A training has changed the hero's weapons, and puts them back when it hears that its run was lost.
    EventManager::TriggerEvent(EventDicKey::Event_Player, Event_Player::evt_gameResultDef);
    GotoGameMainScene();
}

bool LevelManager::IsMissionClear() const {
    return !isTriggerMcFunc && !isRunOver && sceneGoModel_cur && sceneGoModel_cur->GetIsMC();
}

void LevelManager::MissionClearFunc() {
    // Set before any handling, so IsMissionClear is false from here on even if the handling
    // returns early.
    isTriggerMcFunc = true;
    if (isDefaultMcTrigger) {
        DefaultMissionClearFunc();
    } else {
        sceneGoModel_cur->MissionClearFunc();
    }
}

void LevelManager::DefaultMissionClearFunc() {
    if (IsRunDecided()) return;
    // Set here as well, because this method is public and can be reached without MissionClearFunc.
    isTriggerMcFunc = true;
    GameManager::SetGameStateVictory();
    GameManager::gameVic_handler();
    Log::Debug("MissionClear!");
    CheckNewMissionClear(levelDataConfigInfo_cur.markLevel);

    if (IsChapterClear()) {
        Log::Debug("ChapterClear!");
        // Decides the run at once, although the result is two seconds away: in that time
        // SetGameDefeatedState is turned down, and EndRun records a victory whatever result it is
        // given.
        isChapterWon = true;
        const auto announce = [] {
            UIManager::Instance().ShowDlg<VictoryDlg>();
            GlobalProparty::gameResultData.play_result = GameResultData::kCleared;
        };
        const auto showResult = [this] { EndRun(GameResultData::kCleared); };
        Chain().Wait(kClearToNoticeSeconds).Do(announce).Wait(kNoticeToResultSeconds).Do(showResult).Start(this);
    } else {
        Delay(this, kClearToNoticeSeconds, [this] {
            // The room can be released during the second's wait.
            if (!sceneGoModel_cur) return;
            sceneGoModel_cur->MissionClear_OpenAllDoors();
            GlobalProparty::isShowTCODlgThisLevel = true;
            UIManager::Instance().ShowDlg<VictoryDlg>();
        });
    }
}

void LevelManager::Revert2GameFight() {
    if (IsRunDecided()) return;
    sceneGoModel_cur->Revert2GameFight_CloseAllDoors();
    // A clear less than a second old still has its timer running, which would open the doors again
    // and show the victory notice in mid-fight.
    CancelTimers(this);
    GameManager::SetGameStateFight();
}

void LevelManager::GoToNextTranslationScene() {
    if (isRunOver) return;
    Adverts::TryShowInterstitial();
    Adverts::ShowBanner();
    // Keeps the count as it was at the door. If it was 4 and the way to the menu has made it 5,
    // neither callback does anything.
    const auto underBlack = [this, from = passage] {
        if (from == passage && !isRunOver) ShowTransitRoom();
    };
    const auto afterwards = [this, from = passage] {
        // The transit room is inactive if the step under black was skipped, and then the hero must
        // not be shown in it.
        if (from == passage && cs_SceneGo_2NextLevel->Object().IsActive()) cs_SceneGo_2NextLevel->ShowPlayer();
    };
    SwitchUnderBlack(underBlack, afterwards);
}

void LevelManager::ShowTransitRoom() {
    cs_SceneGo_2NextLevel->ShowSceneGo();
    ReleaseLayout();
    // The id moves on here, while levelDataConfigInfo_cur keeps the cleared level's row until the
    // next room is chosen.
    RefreshEnemyLevel(1);
    UIManager::Instance().ShowDlg<ThreeChooseOneDlg>();
    // Comes after ReleaseLayout, so that what only the old room used can go too.
    UnloadUnusedContent();
}

void LevelManager::GoToNextMissionPart() {
    // Runs when the hero has been drawn into the portal; by then a jump or the menu may have taken
    // over.
    const auto leave = [this, from = passage] {
        if (from != passage || isRunOver) return;
        StartRoutine(this, IE_GoToNextMissionPart([this] { cs_SceneGo_2NextLevel->OnHide(); }));
        Adverts::HideBanner();
    };
    // A picker with nothing to offer asks for this while the fade into the transit room is still running.
    const auto enterPortal = [this, leave] {
        PlayerManager::Instance().ShowPlayerGoInPortal(cs_SceneGo_2NextLevel->trs_portalPos, leave);
    };
    const auto isFadeOver = [] { return !Fade().Object().IsActive(); };
    if (isFadeOver()) {
        enterPortal();
    } else {
        Chain().Until(isFadeOver).Do(enterPortal).Start(this);
    }
}

void LevelManager::SetGameDefeatedState(bool isKillAllEnemyCur) {
    if (IsRunDecided()) return;
    // The run ends before the enemies die, so IsMissionClear is already false and emptying the
    // room does not count as a clear.
    EndRun(GameResultData::kLostToRule);
    if (isKillAllEnemyCur) EnemyManager::Instance().KillAllCurrentScenePartEnemy();
}

void LevelManager::EndRun(const std::string& lostResult) {
    // The first caller settles the result; later calls, and calls after the way to the menu has
    // begun, return here.
    if (std::exchange(isRunOver, true)) return;
    // Stops what the run still had waiting, such as the doors' opening or the victory notice.
    CancelTimers(this);
    if (isChapterWon) {
        GameManager::SetGameStateVictory();
    } else if (!GameManager::IsGameDefeated()) {
        GameManager::SetGameStateDefeated();
    }
    GlobalProparty::gameResultData.play_result = isChapterWon ? GameResultData::kCleared : lostResult;

    UIManager& ui = UIManager::Instance();
    ui.HideDlg<PauseGameDlg>();
    ui.HideDlg<PlayerDeadDlg>();
    ui.ShowDlg<GameResultDlg>();
}

void LevelManager::GotoGameMainScene() {
    ++passage;
    // Set directly and not through EndRun, so leaving shows no result dialog.
    isRunOver = true;
    CancelTimers(this);
    GameManager::SetGameStateMainLayer();
    SwitchUnderBlack([this] { ShowMenu(); }, [] { TimeScaleMgr::RestoreTimeScale(); });
}

void LevelManager::ShowMenu() {
    UIManager& ui = UIManager::Instance();
    PlayerManager::Instance().SetPlayerRigType(BodyType::Static);
    while (ui.IsShowDlg()) ui.HideDlg(false);
    ReleaseLayout();
    cs_SceneGo_2NextLevel->OnHide();
    // The picks and the modifiers they gave belong to the run; left in place, they would carry
    // over into the next one.
    Handle(UIManager::GetDlg<ThreeChooseOneDlg>())->ClearTCOdata();
    PlayerWeaponMgr::RemoveModifierWithId(EnumExtension::ToInt(ModifierId::TCO));
    ui.ShowLayer<MainLayer>();
    EnemyManager::Instance().KillAllCurrentScenePartEnemy_Immediately();
}

void LevelManager::Jump2ChooseLevel(int level) {
    ++passage;
    AppData::Instance().enemyLevel = level;
    Log::Debug("{}", level);
    // A jump may start from a finished run, so both flags are cleared and EndRun can work again.
    isRunOver = isChapterWon = false;
    isTriggerMcFunc = true;  // The level being left can no longer be cleared.
    UIManager::Instance().HideDlg<ThreeChooseOneDlg>();
    CancelTimers(this);
    StartRoutine(this, IE_Jump2ChooseLevel());
}

Routine LevelManager::IE_Jump2ChooseLevel() {
    co_await Fade().FadeInDlgAsync(TransitionDlg::kFadeIn);
    EnemyManager::Instance().KillAllCurrentScenePartEnemy_Immediately();
    ReleaseLayout();
    // Adding 0 still applies the upper limit: with 60 rows, a jump to 999 loads level 60.
    RefreshEnemyLevel(0);
    PlayerManager::Instance().SetPlayerRigType(BodyType::Static);
    cs_SceneGo_2NextLevel->OnHide();
    Adverts::HideBanner();  // It is up from a door's crossing until the transit room is left.
    co_await InitSceneGo_FirstStep();
    if (isRunOver) co_return;
    HideBossBar();
    co_await Fade().FadeOutDlgAsync(TransitionDlg::kFadeOut);
    InitSceneGo_BlackBgFadeOut();
}

// With the default head, file head 2 and child 7 give "Level_2/7" followed by the suffix.
std::string LevelManager::GetAssetKey() const {
    return fmt::format("{}{}/{}{}", levelPathHead, mCurentLevelfileHeadId, mCurentLevelfileChildId,
                       KeyedInstance::kSuffix);
}

int LevelManager::GetTotalEnemyInventoryCur() const {
    return sceneGoModel_cur ? sceneGoModel_cur->CurrentEnemyNum() : 0;
}

float LevelManager::GetLevelEnemyProgress() const {
    return sceneGoModel_cur ? sceneGoModel_cur->CalLevelEnemyProgress() : 0;
}

}  // namespace Quorvan
