#pragma once

#include "data/tables/enemy_data_config.h"
#include "data/tables/level_data_config.h"
#include "engine/scene/lazy_singleton.h"
#include "gameplay/levels/scene_go_model.h"

namespace engine {
class Routine;
}

namespace Quorvan {

class SceneGo_2NextLevel;

/// Drives a run: level, clear, door, transit room, next level and so on, to the result and back to the menu. It also
/// answers the screens' questions about chapters.
class LevelManager : public LazySingleton<LevelManager> {
public:
    Handle<SceneGoModel> sceneGoModel_cur;  ///< Empty in the menu and in the transit room.
    std::string levelPathHead = "Level_";
    Handle<SceneObject> trs_sceneGoParent;  ///< Holds the loaded room, and the transit room.
    std::vector<SceneGoModel_Data> list_sceneGoModels;
    LevelDataConfigInfo levelDataConfigInfo_cur;
    EnemyDataConfigInfo enemyDataConfigInfo_cur;
    bool isDefaultMcTrigger = true;
    Handle<SceneGo_2NextLevel> cs_SceneGo_2NextLevel;
    int mCurentLevelfileHeadId = 0;
    int mCurentLevelfileChildId = 0;
    int mCurentEnemyGrade = 0;
    bool isTriggerMcFunc = false;  ///< The loaded level's clear has been handled.

    void InitInfo();

    /// Starts a run at the level `AppData::enemyLevel`.
    void GoToGameFightScene();
    /// From a cleared level to the transit room and its skill pick.
    void GoToNextTranslationScene();
    /// From the transit room into the next level.
    void GoToNextMissionPart();
    /// Back to the menu, dropping whatever the run still had to do.
    void GotoGameMainScene();
    /// For developers: loads any level id in place of the current one.
    void Jump2ChooseLevel(int level);

    /// False once the clear has been handled, or the run has ended.
    bool IsMissionClear() const;
    void MissionClearFunc();
    /// The level is won: its doors open, or at the end of a chapter the result follows.
    void DefaultMissionClearFunc();
    /// Closes the doors and goes back to fighting.
    void Revert2GameFight();

    /// The level's rule has lost the run.
    void SetGameDefeatedState(bool isKillAllEnemyCur);
    /// The only way to the result dialog, and it works once a run. A run whose chapter is cleared ends as a victory;
    /// any other is lost, with `lostResult` (a text of `GameResultData`) as its result.
    void EndRun(const std::string& lostResult);
    /// From the result until the next run starts.
    bool IsRunOver() const { return isRunOver; }
    /// The run is over, or won and about to be: the hero can no longer die or be revived.
    bool IsRunDecided() const { return isRunOver || isChapterWon; }

    /// Whether the current level is its chapter's last.
    static bool IsChapterClear();
    /// Moves the level id on by `add`, up to the last, and returns it.
    static int RefreshEnemyLevel(int add);
    std::string GetAssetKey() const;
    int GetTotalEnemyInventoryCur() const;  ///< Enemies alive or still to come.
    float GetLevelEnemyProgress() const;

    /// The highest campaign chapter that is open at `difLevel` (1 easy, 2 difficult); 0 when none is.
    static int GetHeighestChapter(int difLevel);
    static int GetHeighestChapterLevelNum(int difLevel);  ///< How many levels that chapter has.
    /// A copy of the saved record; all zero when there is none.
    static LevelChapterData GetChapterDataInfo(int chapterNum);
    static void TrySetHighestMissionClearLevel(int chapterNum, int levelNum);
    std::string GetChapterLevelNowUIShow() const;                 ///< "5/20"
    static std::string GetChapterLevelRecordUIShow(int chapter);  ///< "5/20", or "Not unlocked".
    std::string GetChpter_EvtMarkPoint() const;                   ///< "0001005" in chapter 1, level 5.

    /// Reports the first clear of a (chapter, level).
    void CheckNewMissionClear(Vec2Int markLevel) const;
    static bool IsContainsMarkLevel(Vec2Int markLevel);

private:
    Routine IE_GoToNextMissionPart(Action fadeInCb);
    Routine IE_Jump2ChooseLevel();
    Routine InitSceneGo_FirstStep();
    void InitSceneGo_SecondStep();
    void InitSceneGo_BlackBgFadeOut();

    void ChooseLevelRow();
    void ChooseLayout();
    void EnterLayout(SceneGoModel& layout);
    void ReleaseLayout();
    void ShowTransitRoom();
    /// Under black, after a room is in and after the crossing into the transit room: what no room or screen holds
    /// any more is let go, and the memory freed goes back to the system.
    static void UnloadUnusedContent();
    void ShowMenu();
    void AbandonRun();

    AssetHandle loading;  ///< The room asked for last.
    /// Counts the times the flow was sent elsewhere: a run's start, a developer jump, the way back to the menu. A step
    /// that waited on the hero or the fade does nothing once it has moved on.
    int passage = 0;
    bool isChapterWon = false;
    bool isRunOver = false;
};

}  // namespace Quorvan
