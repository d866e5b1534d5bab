/*
 * Plays through a whole run, by way of the settings, a pause, a victory, a reward and a death, and
 * measures the widgets reported at each stop. ExpectFits does the measuring, and WaitForDialog
 * holds the walk until a dialog has settled. The stops build on one another, as the button that
 * leaves one screen opens the way to the next, so a step cannot be moved by itself. The walk is
 * repeated for each window size listed at the end.
 */
#include <gmock/gmock.h>

#include "engine/assets/json.h"
#include "foundation/state/game_manager.h"
#include "gameplay/enemies/enemy_manager.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/levels/level_doors.h"
#include "gameplay/levels/level_manager.h"
#include "support/game_test.h"

namespace Quorvan {
namespace {

constexpr int kBannerStrip = 110;  ///< Canvas units at the bottom that the advert banner may cover.

/// The screens of a run, from the menu to the result, at one window size: no control lies where the banner can be, and
/// nothing that is shown leaves the window.
class RunScreensFit : public GameTest, public testing::WithParamInterface<engine::Vec2Int> {
protected:
    void ExpectFits(const std::string& screen) {
        SCOPED_TRACE(screen);
        const engine::Vec2Int window = GetParam();
        // The larger ratio is the one at which a canvas of 1080 by 1920 fits both ways. It is 2
        // for all three windows: the strip is 55 pixels high and begins at 905 in a window 960
        // high, at 1205 in one of 1260.
        const float unitsPerPixel = std::max(1080.f / window.x, 1920.f / window.y);
        const float stripTop = window.y - kBannerStrip / unitsPerPixel;
        constexpr float kRounding = 1;
        const Node answer = Do("widgets");
        for (const Node& widget : answer.At("widgets").items) {
            const std::vector<Node>& rect = widget.At("rect").items;
            const int left = rect.at(0).AsInt(), top = rect.at(1).AsInt();
            const int right = left + rect.at(2).AsInt(), bottom = top + rect.at(3).AsInt();
            const std::string& path = widget.At("path").text;
            // Only what can be tapped must clear the strip; other widgets may reach the window's
            // lower edge.
            if (widget.At("tappable").AsBool()) {
                EXPECT_LE(bottom, stripTop + kRounding) << path;
            }
            EXPECT_TRUE(left >= 0 && top >= 0 && right <= window.x && bottom <= window.y) << path;
        }
    }

    void WaitForDialog(const std::string& name) {
        // The transition has to be gone too, or its own widgets would be measured with the
        // dialog's.
        WaitUntil([&] { return HasDialog(name) && !HasDialog("TransitionDlg"); }, 20);
        Wait(1);
    }
};

TEST_P(RunScreensFit, NoControlOfARunLiesUnderTheBannerOrOutsideTheWindow) {
    // Must be set before Launch, which opens the window.
    options.size = GetParam();
    Launch();
    Wait(1);
    ExpectFits("menu");
    Tap("OnShowSettingDlg");
    ExpectFits("settings");
    Tap("OnShowSecrectSettingBtnClick");
    ExpectFits("privacy");
    Tap("OnQueryPersonalBtnClick");
    ExpectFits("about");
    Tap("OnHideChildPanel");
    Tap("OnHideChild");
    Tap("OnSettingDlgHideBtnClick");

    Tap("btn_StartGame");
    WaitUntil(GameManager::IsGameFight);
    ExpectFits("fight");
    Tap("OnPauseBtnClick");
    ExpectFits("pause");
    Tap("btn_BackGame");
    Wait(3.5);
    WaitUntil([] {
        // Killing at every poll also catches enemies that appear after the first ones have died.
        EnemyManager::Instance().KillAllCurrentScenePartEnemy();
        return GameManager::IsGameVictory();
    });
    WaitForDialog("VictoryDlg");
    ExpectFits("victory");
    LevelManager& flow = LevelManager::Instance();
    flow.sceneGoModel_cur->list_doors.front()->PlayerAcross();
    TapWhenReady("btn_closeAdvert");
    WaitForDialog("ThreeChooseOneDlg");
    ExpectFits("picker");
    // Set before the pick, because the tap on the reward is what brings up the double claim.
    flow.levelDataConfigInfo_cur.doubleGetBtnRate = 1;
    Tap("TCO_SkillItem");
    ExpectFits("double claim");
    Tap("OnPassBtnClick");
    WaitUntil(GameManager::IsGameFight);

    PlayerManager& hero = PlayerManager::Instance();
    // Damage of the full maximum kills in one blow, whatever health is left.
    hero.Hurt(hero.HpMax, &hero.Object(), true);
    WaitForDialog("PlayerDeadDlg");
    ExpectFits("death");
    Tap("btn_AccerallyTimeCount");
    WaitUntil([&] { return HasDialog("GameResultDlg"); }, 10);
    ExpectFits("result");
}

// One window has the canvas's proportions, one is taller and one is wider.
INSTANTIATE_TEST_SUITE_P(Windows, RunScreensFit,
                         testing::Values(engine::Vec2Int(540, 960), engine::Vec2Int(540, 1260),
                                         engine::Vec2Int(720, 960)),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

}  // namespace
}  // namespace Quorvan
