/*
 * Builds small interfaces from YAML, sends touches and keys through the input queue, and checks
 * layout, events and drawn pixels. Show puts the given children on a fresh canvas. Touch and Tap
 * then push one event a frame, and Record collects what the widgets report in `heard`, which
 * TakeHeard reads and empties. Objects are looked up by name in the current world each time they
 * are used. The gallery tests load a whole scene instead of calling Show.
 */
#include <fmt/format.h>

#include "engine/platform/display.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/font.h"
#include "engine/ui/input_field.h"
#include "engine/ui/inspection.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_tweens.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Phase = TouchEvent::Phase;

// Returns a result rather than a bool, so that a failed EXPECT_TRUE prints both points.
testing::AssertionResult Near(Vec2 seen, Vec2 wanted) {
    if (glm::distance(seen, wanted) < 0.1f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("saw ({}, {}), wanted ({}, {})", seen.x, seen.y, wanted.x,
                                                      wanted.y);
}

class InterfaceTest : public EngineTest {
protected:
    /// A canvas with these children, in a window of two canvas units a pixel.
    void Show(std::string_view children) {
        canvas = &Make(
            fmt::format("{{layer: UI, Widget: {{}}, Canvas: {{}}, InterfaceInput: {{}}, children: [{}]}}", children));
        // A frame has to pass before a test reads sizes or touches anything, so that the new
        // objects have started.
        Step();
    }

    // Going through a Handle turns a wrong name into a reported error instead of a null
    // dereference.
    static SceneObject& Named(std::string_view path) { return *Handle(TheWorld().FindObject(path)); }
    template <class T>
    static T& The(std::string_view path) {
        return Named(path).Require<T>();
    }
    /// In window pixels.
    static Vec2 CentreOf(std::string_view path) { return VisibleRectOf(Named(path)).value().Centre(); }

    void Touch(int finger, Phase phase, Vec2 windowPixel) {
        Input::Get().PushTouch({finger, phase, Screen::Get().FromWindow(windowPixel)});
        // Each event gets a frame of its own, so a press and its release are never handled
        // together.
        Step();
    }
    void Tap(std::string_view path) {
        // Taken once, before the press, so both events land on the same spot even if the press
        // moves the widget.
        const Vec2 point = CentreOf(path);
        Touch(0, Phase::Down, point);
        Touch(0, Phase::Up, point);
    }

    /// Has an event add `word` to `heard`.
    template <class... Args>
    void Record(Multicast<Args...>& event, std::string word) {
        // The space after each word is part of the expected texts: one click reads "go " and two
        // read "go go ".
        event.Add([this, word](Args...) { heard += word + " "; });
    }
    std::string TakeHeard() { return std::exchange(heard, ""); }

    Handle<SceneObject> canvas;
    std::string heard;
};

TEST_F(InterfaceTest, WidgetsKeepToTheirAnchorsAsTheWindowChanges) {
    Show(R"({name: Corner, Widget: {anchor: top_right, at: [-100, -50], size: 80}},
            {name: Strip, active: false, Widget: {anchor: fill_bottom, pivot: bottom, size: [0, 200], margin: [40, 0, 60, 0]},
             children: [{name: Half, Widget: {anchor: [0, 0, 0.5, 1]}}]})");
    const struct {
        Vec2Int window;
        // Two canvas units a pixel in each case. A taller window gets more height, 1260 * 2 =
        // 2520, and a wider one more width, 720 * 2 = 1440. Width stops there: a window 2000
        // pixels wide still gets 1440.
        Vec2 canvasSize;
    } cases[] = {{{540, 960}, {1080, 1920}},
                 {{540, 1260}, {1080, 2520}},
                 {{720, 960}, {1440, 1920}},
                 {{2000, 960}, {1440, 1920}}};
    for (const auto& [window, size] : cases) {
        Screen::Get().SetWindowSize(window);
        Step();
        EXPECT_TRUE(Near(canvas->Require<Widget>().Size(), size));
        // The canvas is 10 world units high whatever the window, and its width follows from its
        // proportions.
        EXPECT_TRUE(Near(canvas->Require<Widget>().WorldRect().Size(), {10 * size.x / size.y, 10}));
        EXPECT_TRUE(Near(Named("Corner").LocalPosition(), size / 2.f - Vec2(100, 50)));
        EXPECT_TRUE(Near(The<Widget>("Corner").AnchoredPosition(), {-100, -50}));
        // Margins of 40 on the left and 60 on the right move the middle by (40 - 60) / 2 = -10 and
        // take 100 off the width. Strip is inactive, and its placement must be right all the same.
        EXPECT_TRUE(Near(Named("Strip").LocalPosition(), {-10, -size.y / 2}));
        EXPECT_TRUE(Near(The<Widget>("Half").Size(), {(size.x - 100) / 2, 200}));
    }
}

TEST_F(InterfaceTest, AWidgetLiftedToAnotherParentStaysPutAndStillWorks) {
    Show(R"({name: Panel, Widget: {at: [100, 200], size: [400, 300]},
             children: [{name: Go, Widget: {anchor: fill, margin: 20}, Button: {}}]},
            {name: Cover, Widget: {anchor: fill}, Image: {blocksTouch: true}})");
    Record(The<Button>("Go").clicked, "go");
    const Rect before = VisibleRectOf(Named("Go")).value();
    // Cover is the later sibling, so it lies in front and takes the touch.
    Tap("Go");
    EXPECT_EQ(TakeHeard(), "");

    // Under Cover the button is in front and clicks. Back under Panel it is covered again, so the
    // two taps give a single "go ".
    for (const char* parent : {"Cover", "Panel"}) {
        Named("Go").SetParent(&Named(parent));
        Tap("Go");
        EXPECT_TRUE(Near(VisibleRectOf(Named("Go"))->min, before.min));
        EXPECT_TRUE(Near(VisibleRectOf(Named("Go"))->max, before.max));
    }
    EXPECT_EQ(TakeHeard(), "go ");
    // The button still fills its panel after both moves: 500 - 2 * 20 = 460 by 300 - 2 * 20 = 260.
    The<Widget>("Panel").SetSize({500, 300});
    EXPECT_TRUE(Near(The<Widget>("Go").Size(), {460, 260}));
}

TEST_F(InterfaceTest, TheFrontmostThingThatStopsFingersTakesTheTouch) {
    // The touch is at the middle of the window, and Over comes after Under, so it is in front
    // unless its Lift says otherwise. A plain Image lets touches through, while a disabled Button
    // still stops them. The small button's edge is 40 units from the touch and it wins all the
    // same, so a button's reach exceeds its picture. The clipped one covers the point, but its
    // clip spans only 150 to 250.
    const std::pair<const char*, const char*> cases[] = {
        {"{name: Over, Widget: {size: 300}, Button: {}}", "Over"},
        {"{name: Over, Widget: {size: 300}, Image: {}}", "Under"},
        {"{name: Over, Widget: {size: 300}, Image: {blocksTouch: true}}", "Over"},
        {"{name: Over, Widget: {size: 300}, Button: {interactable: false}}", "Over"},
        {"{name: Over, Widget: {size: 300}, Button: {}, Lift: {sortingOrder: -1}}", "Under"},
        {"{name: Over, Widget: {size: 300}, Button: {}, Group: {takesTouches: false}}", "Under"},
        {"{name: Over, Widget: {size: 300}, Button: {}, scale: 0}", "Under"},
        {"{name: Over, Widget: {at: [50, 0], size: 20}, Button: {}}", "Over"},
        {"{Widget: {at: [200, 0], size: 100}, Clip: {}, children: [{name: Over, Widget: {size: 900}, Button: {}}]}",
         "Under"},
    };
    for (const auto& [over, winner] : cases) {
        Show(fmt::format("{{name: Under, Widget: {{size: 300}}, Button: {{}}}}, {}", over));
        EXPECT_EQ(TouchTargetAt(TheWorld(), {270, 480}), &Named(winner)) << over;
        // Goes at once, so that the next round's lookups by name cannot find this round's objects.
        canvas->DestroyNow();
    }
}

TEST_F(InterfaceTest, AButtonClicksOnlyForAFingerLiftedOverIt) {
    Show(R"({name: Go, Widget: {size: 200}, Button: {}})");
    Record(The<Button>("Go").clicked, "go");
    const Vec2 centre = CentreOf("Go");
    auto& input = canvas->Require<InterfaceInput>();
    // Each action runs between the press and the final lift. A second finger changes nothing. The
    // lift 200 pixels aside misses a button 100 pixels wide, and the lift that follows belongs to
    // no press. Hiding the button, disabling the input and losing focus each drop the press for
    // good. Nothing gives the focus back, so a case added after the last one would run without it.
    const std::pair<Action, const char*> interruptions[] = {
        {[] {}, "go "},
        {[&] { Touch(1, Phase::Down, centre), Touch(1, Phase::Up, centre); }, "go "},
        {[&] { Touch(0, Phase::Up, centre + Vec2(200, 0)); }, ""},
        {[&] { Named("Go").SetActive(false), Named("Go").SetActive(true); }, ""},
        {[&] { input.SetEnabled(false), Step(), input.SetEnabled(true); }, ""},
        {[&] { Engine::Get().SetFocus(false), Step(); }, ""},
    };
    for (const auto& [interrupt, expected] : interruptions) {
        Touch(0, Phase::Down, centre);
        // A pressed button is drawn lower. The offset must be back to 0 however the press ended.
        EXPECT_LT(Named("Go").drawOffset.y, 0);
        interrupt();
        Touch(0, Phase::Up, centre);
        EXPECT_EQ(TakeHeard(), expected);
        EXPECT_EQ(Named("Go").drawOffset.y, 0);
    }
}

TEST_F(InterfaceTest, TwoFingersHoldTwoButtons) {
    Show(R"({name: Left, Widget: {at: [-300, 0], size: 200}, TouchButton: {}},
            {name: Right, Widget: {at: [300, 0], size: 200}, TouchButton: {}})");
    for (const std::string side : {"Left", "Right"}) {
        auto& button = The<TouchButton>(side);
        Record(button.pressed, "press" + side);
        Record(button.held, "hold" + side);
        Record(button.released, "release" + side);
    }
    Touch(1, Phase::Down, CentreOf("Left"));
    EXPECT_EQ(TakeHeard(), "pressLeft ");
    Touch(2, Phase::Down, CentreOf("Right"));
    EXPECT_EQ(TakeHeard(), "pressRight holdLeft ");
    // A finger stays with the button it pressed. Moving it over Right neither releases Left nor
    // presses Right again, and lifting it there still releases Left.
    Touch(1, Phase::Move, CentreOf("Right"));
    EXPECT_EQ(TakeHeard(), "holdLeft holdRight ");
    Touch(1, Phase::Up, CentreOf("Right"));
    EXPECT_EQ(TakeHeard(), "releaseLeft holdRight ");

    // Finger 2 is never lifted. The overlay ends its press, so the button cannot stay held while
    // its world stands still.
    Engine::Get().OpenOverlay();
    Step(2);
    EXPECT_TRUE(TakeHeard().ends_with("releaseRight "));
}

TEST_F(InterfaceTest, LayoutFollowsItsChildrenUntilItIsSwitchedOff) {
    // Three cells fit a row: 3 * 100 + 2 * 10 + 2 * 5 = 330. C is centred at 5 + 2 * 110 + 50 =
    // 275, and D starts a second row at -(5 + 110 + 50) = -165. The height grows from 0 to 5 + 100
    // + 10 + 100 + 5 = 220. Free takes no cell, and C's own anchor has no say.
    Show(R"({name: Grid, Widget: {pivot: top_left, size: [330, 0]},
             LayoutGroup: {flow: Grid, spacing: 10, padding: 5, align: top_left, fitContent: true},
             children: [{name: A, Widget: {size: 100}}, {name: B, Widget: {size: 100}}, {name: Free, Widget: {ignoresLayout: true}},
                        {name: C, Widget: {size: 100, anchor: bottom}}, {name: D, Widget: {size: 100}}]})");
    EXPECT_TRUE(Near(Named("C").LocalPosition(), {275, -55}));
    EXPECT_TRUE(Near(Named("D").LocalPosition(), {55, -165}));
    EXPECT_TRUE(Near(The<Widget>("Grid").Size(), {330, 220}));

    // A hidden child gives up its cell: D moves up into the first row, and the height falls to
    // 110.
    Named("A").SetActive(false);
    Step();
    EXPECT_TRUE(Near(Named("D").LocalPosition(), {275, -55}));
    EXPECT_TRUE(Near(The<Widget>("Grid").Size(), {330, 110}));

    The<LayoutGroup>("Grid").SetEnabled(false);
    // With the group off, C stays at 165 although B is wider. Once it is on again, B ends at 155
    // and C is centred at 155 + 10 + 50 = 215.
    The<Widget>("B").SetSize({150, 100});
    Step();
    EXPECT_TRUE(Near(Named("C").LocalPosition(), {165, -55}));
    The<LayoutGroup>("Grid").SetEnabled(true);
    Step();
    EXPECT_TRUE(Near(Named("C").LocalPosition(), {215, -55}));
}

TEST_F(InterfaceTest, TagsStyleTextAndAnythingElseIsShownAsWritten) {
    // "+4" adds to the base size of 40, while "20" replaces it. Each closing tag brings back what
    // held before it, so "c" is 40 again and has no colour of its own.
    const std::vector<Glyph> glyphs = ParseRichText("a<color=#FF0000><size=+4>装</size><size=20>b</size></color>c", 40);
    ASSERT_EQ(glyphs.size(), 4u);
    EXPECT_EQ(glyphs[1].code, U'装');
    EXPECT_EQ(glyphs[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(std::tuple(glyphs[1].size, glyphs[2].size, glyphs[3].size), std::tuple(44, 20, 40));
    EXPECT_FALSE(glyphs[3].color);

    for (const std::string_view plain : {"1 < 2 > 0", "<b>x", "<color=#12>x", "<size=>x", "<<", "end<"}) {
        // These texts are plain ASCII, so their byte count equals the number of glyphs expected
        // when no tag is recognised.
        EXPECT_EQ(ParseRichText(plain, 40).size(), plain.size()) << plain;
    }
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé装😀")), "aé装😀");
    // The first two bytes begin a three-byte character that "z" cuts short. They become one
    // replacement character, and "z" is kept. A lone continuation byte also becomes one.
    EXPECT_EQ(DecodeUtf8("a\xE8\xA3z\x80"), U"a\uFFFDz\uFFFD");
    EXPECT_TRUE(Font::Get().Has(U'！'));
}

TEST_F(InterfaceTest, TextWrapsAtSpacesAndShrinksToFit) {
    Show("{name: Label, Widget: {}, Text: {size: 50, lineSpacing: 1, text: wide words}}");
    auto& label = The<Text>("Label");
    const Vec2 natural = label.TextSize();
    EXPECT_EQ(natural.y, 50);

    // Without wrapping, a box half as wide halves the text in both directions.
    label.GetWidget().SetSize({natural.x / 2, 200});
    EXPECT_TRUE(Near(label.TextSize(), natural / 2.f));

    label.wrap = true;
    label.GetWidget().SetSize({natural.x - 10, 200});
    const Vec2 wrapped = label.TextSize();
    label.SetText("words");
    // The break at the space gives two lines of 50 at full size. "words" is the wider line and
    // sets the width.
    EXPECT_TRUE(Near(wrapped, {label.TextSize().x, 100}));

    label.SetText("a long tale that could never fit in so small a box at its own size");
    EXPECT_LE(label.TextSize().x, natural.x - 10);
    EXPECT_LE(label.TextSize().y, 200);

    TweenTyping(label, "<color=#FF0000>ab</color>cd", 1).SetEase(Ease::Linear);
    Wait(0.6f);
    // Tags do not count as characters: 0.6 of the four letters is 2.4, so 2 are shown.
    EXPECT_EQ(label.shownCharacters, 2);
}

TEST_F(InterfaceTest, FillsClipsFadesAndOutlinesReachThePicture) {
    Show(R"({Camera: {halfHeight: 5, background: "#0000ff"}},
            {Widget: {at: [0, 600], size: 400}, Image: {color: "#ff0000", fill: Clockwise, fillAmount: 0.25}},
            {Widget: {at: [-200, 0], size: 100}, Clip: {}, children: [{Widget: {size: 300}, Image: {color: "#ff0000"}}]},
            {Widget: {at: [200, 0], size: 100}, Group: {alpha: 0.5}, children: [{Widget: {size: 100}, Image: {color: "#ff0000"}}]},
            {Widget: {at: [0, -600]}, Text: {text: I, size: 400, outlineColor: "#00ff00"}})");
    Display::OpenOffscreen()->SaveScreenshot(Scratch() / "frame.png");
    const Bitmap frame = DecodePicture(ReadFile(Scratch() / "frame.png")).value();
    const struct {
        Vec2Int point;
        Vec3 colour;
    } cases[] = {{{100, 700}, {255, 0, 0}},    {{100, 500}, {0, 0, 255}}, {{-100, 700}, {0, 0, 255}},
                 {{-200, 0}, {255, 0, 0}},     {{-280, 0}, {0, 0, 255}},  {{200, 0}, {128, 0, 128}},
                 {{0, -600}, {255, 255, 255}}, {{54, -600}, {0, 255, 0}}, {{110, -600}, {0, 0, 255}}};
    for (const auto& [point, colour] : cases) {
        // Half a pixel for each canvas unit from the middle of the picture, with y turned round
        // because picture rows count downwards.
        const Pixel seen = frame.At(270 + point.x / 2, 480 - point.y / 2);
        EXPECT_LT(glm::distance(Vec3(seen.r, seen.g, seen.b), colour), 4) << point.x << ", " << point.y;
    }
}

class GalleryTest : public InterfaceTest {
protected:
    // Show is not called here, so `canvas` stays empty and the tests reach widgets by name alone.
    GalleryTest() {
        Scenes::Load("Gallery");
        Step();
    }
};

TEST_F(GalleryTest, AGroupKeepsOneToggleOn) {
    for (const std::string name : {"Guns", "Swords", "Locked"}) {
        The<Toggle>(name).changed.Add([this, name](bool on) { heard += name + (on ? "+" : "-"); });
    }
    Tap("Swords");
    EXPECT_EQ(TakeHeard(), "Guns-Swords+");
    EXPECT_FALSE(Named("Guns/On").IsActive());
    EXPECT_TRUE(Named("Swords/On").IsActive());
    // Tapping the toggle that is already on leaves it on, but reports it once more. Locked reports
    // nothing.
    Tap("Swords");
    Tap("Locked");
    EXPECT_EQ(TakeHeard(), "Swords+");
    The<ToggleGroup>("Tabs").SwitchAllOff();
    EXPECT_EQ(TakeHeard(), "Swords-");
}

TEST_F(GalleryTest, ADragScrollsInsteadOfClicking) {
    Record(The<Button>("Second").clicked, "second");
    Record(The<Button>("Fourth").clicked, "fourth");
    EXPECT_FALSE(VisibleRectOf(Named("Fourth")));

    const Vec2 start = CentreOf("Second");
    Touch(0, Phase::Down, start);
    Touch(0, Phase::Move, start - Vec2(0, 30));
    EXPECT_TRUE(Near(CentreOf("Second"), start - Vec2(0, 30)));
    // The content has followed the finger, so the lift is over Second again. Only the drag keeps
    // it from clicking.
    Touch(0, Phase::Up, start - Vec2(0, 30));
    // Gives the scrolling time to settle, with the bottom of the content on the bottom of the
    // view. Only then does Fourth show and can be tapped.
    Wait(2);
    EXPECT_NEAR(The<Widget>("Content").WorldRect().min.y, The<Widget>("scroll_view").WorldRect().min.y, 1e-4);
    Tap("Fourth");
    EXPECT_EQ(TakeHeard(), "fourth ");
}

TEST_F(GalleryTest, SliderDropdownAndFieldTakeTheirValues) {
    Tap("slider");
    EXPECT_NEAR(The<Slider>("slider").value, 0.5f, 0.01f);

    Tap("dropdown");
    Tap("Option2");
    EXPECT_EQ(The<Dropdown>("dropdown").value, 2);
    EXPECT_EQ(The<Text>("dropdown/Label").text, "Sword only");
    Tap("dropdown");
    // With the list open, a tap elsewhere only closes it. The toggle under the finger must not
    // change.
    Tap("Swords");
    EXPECT_FALSE(Named("dropdown/List").IsActive());
    EXPECT_FALSE(The<Toggle>("Swords").isOn);

    const auto type = [this](std::string_view text) {
        Input::Get().PushText(text);
        Step();
    };
    // No field has been tapped yet, so this text goes nowhere. The same holds after the tap on
    // Guns, which takes the field out of editing.
    type("lost");
    Tap("input_field");
    type("12装");
    // Removes one whole character, although this one takes three bytes in UTF-8.
    Input::Get().PushKey("backspace", true);
    Step();
    Tap("Guns");
    type("lost");
    EXPECT_EQ(The<InputField>("input_field").text, "12");
}

TEST_F(GalleryTest, InspectionListsWhatShows) {
    const std::vector<VisibleWidget> widgets = ListVisibleWidgets(TheWorld());
    const auto listed = [&](std::string_view name) {
        // Matched by object and not by text. A widget missing from the list reads as "hidden", as
        // Fourth does while it is scrolled out of view.
        const auto found = std::ranges::find(widgets, &Named(name), &VisibleWidget::object);
        return found == widgets.end() ? "hidden" : found->text + (found->tappable ? " (tappable)" : "");
    };
    EXPECT_EQ(listed("price_button"), "START (tappable)");
    EXPECT_EQ(listed("Locked"), "Locked");
    EXPECT_EQ(listed("Title"), "装填中 Level up！");
    EXPECT_EQ(listed("Fourth"), "hidden");
}

}  // namespace
}  // namespace engine
