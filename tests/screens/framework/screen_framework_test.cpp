/*
 * Tests the parts that screens are built from, in two settings. The smaller ones (pages, toggle,
 * rich text) are made from a line of text in the bare engine. Dialogs, toasts, the fade, hit
 * numbers and health bars need the launched game with its UIManager and UIPool, and are mostly
 * followed through time: a test starts one, waits to just before and just after a change, and
 * looks both times.
 */
#include "engine/assets/decode.h"
#include "engine/core/big_int.h"
#include "engine/scene/object_template.h"
#include "engine/scene/register_component.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/assets/resource_manager.h"
#include "gameplay/levels/camera/go_be_followed.h"
#include "screens/framework/child_panel.h"
#include "screens/framework/notice_dlg.h"
#include "screens/framework/qv_toggle.h"
#include "screens/framework/rich_text_util.h"
#include "screens/framework/transition_dlg.h"
#include "screens/framework/ui_blood_follow.h"
#include "screens/framework/ui_manager.h"
#include "screens/framework/ui_pool.h"
#include "screens/menus/main_layer.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace Quorvan {

/// Counts its set-ups and refreshes.
class CountingPanel : public ChildPanel {
public:
    int setUps = 0;
    int refreshes = 0;

    void InitInfo() override { ++setUps; }
    void RefreshInfo() override { ++refreshes; }
};
// Registration under its own name lets the text in the test below create the component.
REGISTER_COMPONENT(CountingPanel, ChildPanel);

// No scene contains this dialog, so showing it has to go by way of a template.
class UnplacedDlg : public BaseDlg {};
REGISTER_COMPONENT(UnplacedDlg, BaseDlg);

namespace {

using ScreenPiecesTest = EngineTest;

TEST_F(ScreenPiecesTest, APageIsSetUpOnceAndRefreshedAfterEachHiding) {
    // Two pages share the key b on purpose, to show what a key does that is not unique.
    const SceneObject& screen = Make(R"(children: [{CountingPanel: {panelKey: a}}, {CountingPanel: {panelKey: b}},
                                                   {CountingPanel: {panelKey: b}}])");
    const auto pages = screen.GetAllInChildren<CountingPanel>();
    ChildPanelCtr tabs{.list_childPanel = {pages.begin(), pages.end()}};
    tabs.InitInfo();
    // The search passes over hidden pages, so its size is the number of pages shown. The list
    // above was taken before InitInfo hid them.
    const auto shown = [&] { return screen.GetAllInChildren<CountingPanel>().size(); };
    EXPECT_EQ(shown(), 0u);

    tabs.ShowPanel("a");
    tabs.ShowPanel("a");
    // The second ShowPanel found the page already shown, so it did not refresh it again.
    EXPECT_EQ(pages[0]->refreshes, 1);
    tabs.OnlyShowPanel("b");
    // Both pages with the key b are shown and a is hidden, so the count is 2 and not 1.
    EXPECT_EQ(shown(), 2u);
    tabs.ShowPanel("a");
    EXPECT_EQ(std::pair(pages[0]->setUps, pages[0]->refreshes), std::pair(1, 2));
    // Of two pages with the same key the later one is returned.
    EXPECT_EQ(tabs.GetChildPanel("b"), pages[2].Get());

    tabs.HidePanel("c");
    tabs.ShowPanel("c");
    ExpectError("NotFindeChildPanelWithKey:c");
}

TEST_F(ScreenPiecesTest, AToggleThatHidesItsPictureDoesSoFromTheStart) {
    // The dot makes the object's own Image the picture. The toggle starts switched on, so the
    // picture must be clear without anyone touching it.
    auto& toggle = Make("{Widget: {}, Image: {}, QVToggle: {isOn: true, targetGraphic: .}}").Require<QVToggle>();
    Step();
    EXPECT_EQ(toggle.targetGraphic->color, Color::Clear());
    toggle.SetOn(false);
    EXPECT_EQ(toggle.targetGraphic->color, Color::White());
}

TEST_F(ScreenPiecesTest, RichTextPutsTheColourAroundTheSize) {
    // The alpha of 0.2 is left out, and 0.5 becomes 80 in hexadecimal: 0.5 * 255 = 127.5, rounded
    // up to 128.
    EXPECT_EQ(Utils::RichTextUtil::RichText_IncreaseSize_Color(4, {1, 0.5f, 0, 0.2f}, "x"),
              "<color=#FF8000><size=+4>x</size></color>");
}

class ScreenFrameworkTest : public GameTest {
protected:
    void SetUp() override {
        Launch();
        Step(2);
    }

    static UIManager& Screens() { return UIManager::Instance(); }
};

TEST_F(ScreenFrameworkTest, AnUnplacedDialogComesFromItsTemplateAndIsListedForEachShow) {
    Screens().ShowDlg<UnplacedDlg>();
    ExpectError("Not Find dlg:UnplacedDlg");
    EXPECT_TRUE(Screens().showDlgs.empty());

    AddContent("unplaced.yaml", "{Widget: {anchor: fill}, UnplacedDlg: {}}");
    // Files the template under the class name, which is the name ShowDlg looks for.
    ResourceManager::Instance().ParseObj("UnplacedDlg", LoadAsset<ObjectTemplate>("unplaced"));
    Screens().ShowDlg<UnplacedDlg>(1);
    NoticeDlg::Show("over it");
    Screens().ShowDlg<UnplacedDlg>("again");
    const Handle dialog = UIManager::GetDlg<UnplacedDlg>();
    // Showing a dialog that is already up replaces its parameter; the 1 from the first call is
    // gone.
    EXPECT_EQ(std::any_cast<std::string>(dialog->_param), "again");
    // The second show also moves it behind the toast in the list of children, so it is drawn on
    // top again.
    EXPECT_EQ(Screens().dlgRoot->Children().back(), &dialog->Object());

    Screens().HideDlg<UnplacedDlg>();
    EXPECT_FALSE(dialog->Object().IsActive());
    // Hidden, the dialog still exists and is found when hidden ones are asked for too.
    EXPECT_TRUE(UIManager::GetDlg<UnplacedDlg>(true));
    Screens().HideDlg(false);
    EXPECT_FALSE(Screens().IsShowDlg());
    Screens().HideDlg<UnplacedDlg>(true);
    // The destroyed object needs a step to go; after it the handle is empty.
    Step();
    EXPECT_FALSE(dialog);
    EXPECT_TRUE(Screens().showDlgs.empty());
}

TEST_F(ScreenFrameworkTest, AToastStaysForItsScaledTimeAndGivesWayToTheNext) {
    NoticeDlg::Show("first");
    Wait(1.1);
    Screens().ShowDlg<NoticeDlg>(NoticeInfo{"second", 2});
    Wait(1.9);
    EXPECT_TRUE(Shows("second"));
    EXPECT_FLOAT_EQ(UIManager::GetDlg<NoticeDlg>()->bg_trs->LocalScale().y, 1);
    // With the game's time stopped, this second does not count towards the toast's two.
    Time::SetScale(0);
    Wait(1);
    EXPECT_TRUE(HasDialog("NoticeDlg"));
    Time::SetScale(1);
    // Now 1.9 + 0.4 = 2.3 seconds of scaled time have passed, more than the 2 it was given.
    Wait(0.4);
    EXPECT_FALSE(HasDialog("NoticeDlg"));

    // One shorter than its fold still folds away.
    Screens().ShowDlg<NoticeDlg>(NoticeInfo{"brief", 0.05f});
    Wait(0.5);
    EXPECT_FALSE(HasDialog("NoticeDlg"));
}

TEST_F(ScreenFrameworkTest, TheFadeSwitchesUnderBlackInRealTimeAndStopsTouches) {
    TransitionDlg& fade = *UIManager::GetDlg<TransitionDlg>();
    const float start = Time::RealNow();
    std::vector<Vec2> moments;
    // Notes the real time since the start and how black the picture is. The fade calls it twice:
    // when the screen is black and when it is clear again.
    const auto note = [&] { moments.emplace_back(Time::RealNow() - start, fade.image_bg->color.a); };
    // The fade must run to its end although the game's time stands still.
    Time::SetScale(0);
    fade.ShowTransitionDlg(0.2f, 0.5f, note, note);
    Wait(0.1);
    EXPECT_FALSE(Try("tap btn_StartGame").At("ok").AsBool());
    Wait(0.8);
    ASSERT_EQ(moments.size(), 2u);
    // Time and alpha are compared as one point: black at 0.2 seconds, then clear at 0.2 + 0.5 =
    // 0.7.
    EXPECT_LT(glm::distance(moments[0], Vec2(0.2f, 1)), 0.04f);
    EXPECT_LT(glm::distance(moments[1], Vec2(0.7f, 0)), 0.06f);
    EXPECT_FALSE(fade.Object().IsActive());

    // One that begins while another is clearing still gets its black screen.
    fade.ShowTransitionDlg(0.2f, 0.5f, {}, {});
    // At 0.6 of 0.7 seconds the first fade is still clearing. Its end must not hide the second one
    // before that has turned black.
    Wait(0.6);
    bool wasBlack = false;
    fade.ShowTransitionDlg(0.2f, 0.5f, [&] { wasBlack = fade.Object().IsActive(); }, {});
    Wait(1);
    EXPECT_TRUE(wasBlack);
    EXPECT_FALSE(fade.Object().IsActive());
}

TEST_F(ScreenFrameworkTest, HitNumbersReadByTheirKindAndGoBack) {
    // Large amounts are cut to two decimals and a letter: 1234567 is 1.234567 million and reads
    // 1.23A.
    const std::tuple<UI_PoolItemType, int, const char*> hits[] = {{UI_PoolItemType::UI_HitNumShow, 1234567, "1.23A"},
                                                                  {UI_PoolItemType::UI_HitCritNumShow, 48, "Crit48"},
                                                                  {UI_PoolItemType::UI_PlayerHurtNumShow, 3, "-3"}};
    // The second round can get items that the first gave back, so they must take on their new text
    // and kind.
    for (int round = 0; round < 2; ++round) {
        for (const auto& [kind, amount, text] : hits) {
            UIPool::Get().GetUIHitNumItem(kind, BigInt(amount), {0, 0, 0}, {-10, 10}, {70, 100});
            Step(20);
            EXPECT_TRUE(Shows(text)) << text;
            Wait(1);
            EXPECT_EQ(UIPool::Get().GetUnitRunNowCount(kind), 0);
        }
    }
}

TEST_F(ScreenFrameworkTest, AnEnemyBarTrailsHidesAndGoesWithItsEnemy) {
    auto& enemy = SceneObject::Create("Target").Add<GoBeFollowed>();
    // Set before the enemy comes into view, since that is when it takes a bar of this kind from
    // the pool.
    enemy.uiFollowType = UI_PoolItemType::BloodBar;
    enemy.SetIsInView(true);
    auto& bar = dynamic_cast<UIBloodFollow&>(*enemy.m_uiPoolFollowItem);
    EXPECT_FALSE(bar.Object().IsActive());

    bar.ChangeBloodTo(0.5f, "10");
    Step(10);
    EXPECT_EQ(bar.image_light->fillAmount, 0.5f);
    // The light part jumps to the new value; the dark one follows and after ten steps has come
    // down from 1 to 0.8.
    EXPECT_NEAR(bar.image_dark->fillAmount, 0.8f, 1e-4);
    // A bar stays for a while after a change and then hides: it is still there after 3.1 seconds
    // and gone 0.3 later.
    Wait(3.1);
    EXPECT_TRUE(bar.Object().IsActive());
    Wait(0.3);
    EXPECT_FALSE(bar.Object().IsActive());

    bar.ChangeBloodTo(0.4f, "8");
    enemy.SetIsInView(false);
    Step();
    EXPECT_FALSE(enemy.m_uiPoolFollowItem);

    enemy.SetIsInView(true);
    // Uses the old reference again, so it counts on the pool handing back the bar it was just
    // given.
    bar.ChangeBloodTo(0.2f, "4");
    enemy.Object().Destroy();
    Step(2);
    // Destroying the enemy must return its bar as leaving the view does, or the pool would count
    // it as in use.
    EXPECT_EQ(UIPool::Get().GetUnitRunNowCount(UI_PoolItemType::BloodBar), 0);
}

}  // namespace
}  // namespace Quorvan
