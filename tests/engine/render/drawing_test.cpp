/*
 * Draws small scenes offscreen and reads back single pixels, draw calls and counts of late
 * pictures. Most tests make objects from YAML, take a shot through the fixture and probe it at
 * world positions, which the fixture's camera turns into pixels. Art is written as SVG content
 * before the objects that name it are made. The last test drives the atlas directly, without a
 * display, to see how pictures are made in the background.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <thread>
#include <vector>

#include "engine/assets/decode.h"
#include "engine/platform/display.h"
#include "engine/platform/memory_device.h"
#include "engine/platform/screen.h"
#include "engine/render/atlas.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_swap.h"
#include "engine/render/tile_map.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

// Alpha is not compared, so wanted colours may leave it out. The tolerance absorbs rounding in
// blending and gradients, such as 190 for an exact 191.
testing::AssertionResult Near(Pixel seen, Pixel wanted) {
    constexpr int kTolerance = 6;
    if (std::max({std::abs(seen.r - wanted.r), std::abs(seen.g - wanted.g), std::abs(seen.b - wanted.b)}) <= kTolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("saw ({}, {}, {}), wanted ({}, {}, {})", seen.r, seen.g, seen.b,
                                                      wanted.r, wanted.g, wanted.b);
}

/// A view 9 by 16 world units, at 20 pixels a unit, on black.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        // The view is 16 units high, so 320 pixels give 20 to a unit.
        Screen::Get().SetWindowSize({180, 320});
        // The mask leaves out the UI layer, which one of the cases below relies on to see nothing
        // drawn.
        camera = Make("Camera: {halfHeight: 8, lit: true, layerMask: Default}").Get<Camera>();
        // Fifty SVG units make one world unit, so this square covers -1 to 1 both ways and the
        // disc below has a radius of 0.8.
        AddArt("white", R"(viewBox="-50 -50 100 100")",
               R"(<rect x="-50" y="-50" width="100" height="100" fill="#fff"/>)");
        AddArt("disc", R"(viewBox="-50 -50 100 100")", R"(<circle r="40" fill="#fff"/>)");
        // Two units wide, to the right of its pivot: red, then blue.
        AddArt(
            "flag", R"(viewBox="0 -25 100 50")",
            R"(<rect y="-25" width="50" height="50" fill="#f00"/><rect x="50" y="-25" width="50" height="50" fill="#00f"/>)");
    }

    void AddArt(const std::string& name, std::string_view attributes, std::string_view shapes) const {
        AddContent("art/" + name + ".svg", fmt::format("<svg {}>{}</svg>", attributes, shapes));
    }

    // Goes through a real PNG file and back, so saving and decoding are exercised as well. The
    // frame stays as it was until the next shot.
    void Shoot() {
        display->SaveScreenshot(Scratch() / "frame.png");
        frame = DecodePicture(ReadFile(Scratch() / "frame.png")).value();
    }

    Pixel At(float x, float y) const {
        // Uses the camera as it is now, not as it was at the shot, so the camera and the window
        // must not change between the two.
        const Vec2Int pixel = Screen::Get().ToWindow(camera->WorldToScreen({x, y, 0}));
        return frame.At(pixel.x, pixel.y);
    }

    /// Draws nine large green pictures in turn, each beside the flag and then gone, with `framesBetween` frames drawn
    /// after each; checks every shot's pixels and returns the draw calls that each shot took.
    std::vector<int> ShowLargePicturesInTurn(int framesBetween) {
        // This doubles the scale to 40 pixels a unit. A large picture is 20 units across and so
        // spans 800 pixels, which is what fills the atlas quickly.
        Screen::Get().SetWindowSize({360, 640});
        // The flag stays throughout and is probed in each shot, to show that a picture already in
        // the atlas survives the arrival of new ones.
        Make("{position: [0, 7], SpriteRenderer: {sprite: flag, sortingOrder: 1}}");
        std::vector<int> drawCalls;
        for (int i = 0; i < 9; ++i) {
            const std::string name = fmt::format("large{}", i);
            // The circle has a radius of just one world unit; the rest of the picture is
            // transparent but still takes up room.
            AddArt(name, R"(viewBox="-500 -500 1000 1000")", R"(<circle r="50" fill="#0f0"/>)");
            SceneObject& large = Make("SpriteRenderer: {sprite: " + name + "}");
            Shoot();
            drawCalls.push_back(display->DrawCalls());
            EXPECT_TRUE(Near(At(0, 0), kGreen)) << i;
            EXPECT_TRUE(Near(At(1.5, 7), kBlue)) << i;
            // Destroyed at once, so that the next shot holds one large picture and not two.
            large.DestroyNow();
            for (int frame = 0; frame < framesBetween; ++frame) display->Draw();
        }
        return drawCalls;
    }

    Handle<Camera> camera;
    std::unique_ptr<Display> display = Display::OpenOffscreen();
    Bitmap frame;
};

TEST_F(DrawingTest, ShowsWhatEachRendererDescribes) {
    // The slice keeps a red border of 25 SVG units, half a world unit, around a blue middle.
    AddArt(
        "framed", R"(viewBox="-50 -50 100 100" data-slice="25 25 25 25")",
        R"(<rect x="-50" y="-50" width="100" height="100" fill="#f00"/><rect x="-25" y="-25" width="50" height="50" fill="#00f"/>)");
    // The raw string needs its own delimiter, because the fill's closing bracket and quote would
    // end a plain one.
    AddArt(
        "faded", R"(viewBox="-100 -100 200 200")",
        R"svg(<linearGradient id="a" x2="0" y2="1"><stop offset="0" stop-color="#f00"/><stop offset="1" stop-color="#00f"/></linearGradient>
                 <rect x="-100" y="-100" width="200" height="200" fill="url(#a)"/>)svg");
    // Both gradients are called "a", so an id has to stay private to its picture. The ellipse is
    // three units by one in radius, and halfway out along either axis the grey must be the same,
    // near 127.
    AddArt(
        "oval", R"(viewBox="-150 -50 300 100")",
        R"svg(<radialGradient id="a"><stop offset="0" stop-color="#fff"/><stop offset="1" stop-color="#000"/></radialGradient>
                 <ellipse rx="150" ry="50" fill="url(#a)"/>)svg");
    struct Probe {
        float x, y;
        Pixel color;
    };
    // Probes sit on either side of an edge. Turned by 90 and doubled, the flag runs up from 0 to 4
    // with its colours meeting at 2, hence the probes at 1 and 3. Sliced to 8 by 4, the border
    // keeps its half unit, so x = 3.8 is red and x = 3 blue. Tiled to a width of 3, the flag
    // starts again at 2, so 2.8 is red. The fade is four units high, so y = 1 is a quarter of the
    // way down: 191 red, 64 blue.
    const struct {
        const char* object;
        std::vector<Probe> probes;
    } cases[] = {
        {"SpriteRenderer: {sprite: flag}", {{0.5, 0, kRed}, {1.5, 0, kBlue}, {-0.5, 0, kBlack}}},
        {"SpriteRenderer: {sprite: flag, flipX: true}", {{-0.5, 0, kRed}, {-1.5, 0, kBlue}, {0.5, 0, kBlack}}},
        {"{rotation: [0, 180, 0], SpriteRenderer: {sprite: flag}}", {{-0.5, 0, kRed}, {-1.5, 0, kBlue}}},
        {"{rotation: 90, scale: 2, SpriteRenderer: {sprite: flag}}", {{0, 1, kRed}, {0, 3, kBlue}}},
        {"{scale: 0, SpriteRenderer: {sprite: white}}", {{0, 0, kBlack}}},
        {"{layer: UI, SpriteRenderer: {sprite: white}}", {{0, 0, kBlack}}},
        {"SpriteRenderer: {sprite: white, color: '#00ff0080'}", {{0, 0, {0, 128, 0}}}},
        {"SpriteRenderer: {sprite: disc, color: '#f00', material: {addedColor: '#0f0'}}",
         {{0, 0, {255, 255, 0}}, {0.9, 0.9, kBlack}}},
        {"{SpriteRenderer: {sprite: white, color: '#f00'}, SpriteRenderer#2: {sprite: white, color: '#00f', additive: "
         "true}}",
         {{0, 0, {255, 0, 255}}}},
        {"{SpriteRenderer: {sprite: white, color: '#f00', sortingOrder: 1}, SpriteRenderer#2: {sprite: white}}",
         {{0, 0, kRed}}},
        {"SpriteRenderer: {sprite: framed, fill: Sliced, size: [8, 4]}",
         {{3.8, 0, kRed}, {3, 1.2, kBlue}, {0, -1.8, kRed}}},
        {"SpriteRenderer: {sprite: flag, fill: Tiled, size: [3, 1]}",
         {{1.5, 0, kBlue}, {2.8, 0, kRed}, {3.2, 0, kBlack}}},
        {"SpriteRenderer: {sprite: faded}", {{0, 1, {190, 0, 65}}, {0, -1, {62, 0, 193}}}},
        {"SpriteRenderer: {sprite: oval}", {{1.5, 0, {126, 126, 126}}, {0, 0.5, {132, 132, 132}}}},
        {"LineRenderer: {points: [[-3, 0], [0, 0], [0, 3]], startWidth: 1, endWidth: 1, color: '#0f0'}",
         {{-2, 0.3, kGreen}, {0.3, 2, kGreen}, {-2, 2, kBlack}}},
        {"MeshRenderer: {vertices: [[0, 0], [3, 0], [0, 3]], triangles: [0, 1, 2], color: '#0f0'}",
         {{1, 1, kGreen}, {2, 2, kBlack}}},
        {"ParticleEmitter: {sprite: white, burst: 1, size: 1, lifetime: 5, spread: 0, direction: 90, radius: 3}",
         {{0, 3, kWhite}, {0, 0, kBlack}}},
    };
    for (const auto& [object, probes] : cases) {
        SceneObject& made = Make(object);
        // A frame has to pass before the shot for objects that act over time, such as the emitter
        // with its burst.
        Step();
        Shoot();
        for (const Probe& probe : probes)
            EXPECT_TRUE(Near(At(probe.x, probe.y), probe.color)) << object << " at " << probe.x << ", " << probe.y;
        // Each case expects black around its own object, so the previous one must be gone.
        made.DestroyNow();
    }
}

// White on white shows a halo as a dark ring around the disc. The black square lies under white
// tiles that cover it, 9 * 0.93 = 8.37 units against 8, so a gap between tiles would let black
// through. The odd offsets, angle and scales keep edges off the pixel grid, where such faults
// would show.
TEST_F(DrawingTest, EdgesHaveNoHaloAndTilesNoSeams) {
    camera->background = Color::White();
    Make("{position: [0.013, 4], rotation: 17, scale: 1.37, SpriteRenderer: {sprite: disc}}");
    Make("{position: [0.013, -3], SpriteRenderer: {sprite: white, color: '#000', size: [8, 8]}}");
    Make("{position: [0.013, -3], scale: 0.93, SpriteRenderer: {sprite: white, fill: Tiled, size: [9, 9]}}");
    Shoot();
    // One pixel outside the tolerance anywhere in the frame fails the test.
    EXPECT_EQ(std::ranges::count_if(frame.pixels, [](Pixel pixel) { return !Near(pixel, kWhite); }), 0);
}

// Lights are summed and then multiplied by the surface colour. The grey of 128 under the global
// 0.5 gives 64. The point light raises red to 2.0, which reaches 255, and the freeform light
// raises green to 1.0, which gives 128. The white figure gets 128 from the global light, and the
// unlit one stays at 255.
TEST_F(DrawingTest, LightsAddUpOverSceneryAndFiguresButSpareTheUnlit) {
    Make("{SpriteRenderer: {sprite: white, color: '#808080', size: [9, 16]}, GlobalLight: {intensity: 0.5}}");
    Make("{position: [0, 5], PointLight: {color: '#f00', intensity: 1.5, innerRadius: 1, outerRadius: 2}}");
    Make(
        "{position: [0, -5], FreeformLight: {color: '#0f0', intensity: 0.5, outline: [[-3, -1], [3, -1], [3, 1], [-3, "
        "1]]}}");
    Make("{position: [-2, 0], SpriteRenderer: {sprite: white, sortingOrder: 20}}");
    Make("{position: [2, 0], SpriteRenderer: {sprite: white, sortingOrder: 20, unlit: true}}");
    Shoot();
    EXPECT_TRUE(Near(At(4, 5), {64, 64, 64}));
    EXPECT_TRUE(Near(At(0, 5), {255, 64, 64}));
    EXPECT_TRUE(Near(At(2.5, -5), {64, 128, 64}));
    EXPECT_TRUE(Near(At(-2, 0), {128, 128, 128}));
    EXPECT_TRUE(Near(At(2, 0), kWhite));
}

TEST_F(DrawingTest, HundredsOfMixedThingsShareOneDrawCall) {
    // The three kinds share each sorting order and so alternate through the hundred layers.
    // Grouping them by kind would break the order, so one call means that pictures, additive
    // blending and lines go into the same batch.
    for (int i = 0; i < 100; ++i) {
        Make(
            fmt::format("{{SpriteRenderer: {{sprite: flag, sortingOrder: {0}}},"
                        " SpriteRenderer#2: {{sprite: disc, additive: true, sortingOrder: {0}}},"
                        " LineRenderer: {{points: [[0, 0], [1, 1]], sortingOrder: {0}}}}}",
                        i));
    }
    display->Draw();
    EXPECT_EQ(display->DrawCalls(), 1);
}

TEST_F(DrawingTest, StaysRightWhileTheAtlasFillsAndIsForgotten) {
    // With no frames in between, the pictures come too fast to count as long unseen. Nine at four
    // to a page outgrow a single page, and each shot must still have the right pixels.
    ShowLargePicturesInTurn(0);
    // The large pictures are gone and the flag alone is in view, so the frame must be back to one
    // call.
    display->Draw();
    EXPECT_EQ(display->DrawCalls(), 1);
}

TEST_F(DrawingTest, PicturesLongOutOfSightGiveWaySoThatAFrameKeepsToOnePage) {
    // Four of the large pictures fill a page. Each is drawn once, beside the flag, and then not for a second.
    EXPECT_THAT(ShowLargePicturesInTurn(60), testing::Each(1));
}

TEST_F(DrawingTest, AWideWindowGetsBarsAndAnOverlayDrawsOnTop) {
    // A view of 9 by 16 would be 112.5 pixels wide here and start at x = 143.75. Blue is expected
    // at 140 already, so the view may widen somewhat before the bars begin.
    Screen::Get().SetWindowSize({400, 200});
    camera->background = {0, 0, 1, 1};
    {
        // What is made while the scope lives belongs to the overlay's world; the shot is taken
        // after it has ended.
        const World::Scope scope(Engine::Get().OpenOverlay());
        // A camera that cleared would wipe out the blue drawn beneath it.
        Make("{Camera: {clears: false}, SpriteRenderer: {sprite: white}}");
    }
    Shoot();
    EXPECT_TRUE(Near(frame.At(110, 100), kBlack));
    EXPECT_TRUE(Near(frame.At(140, 100), kBlue));
    EXPECT_TRUE(Near(frame.At(200, 100), kWhite));
    // The directory does not exist, and a screenshot that cannot be written must throw rather than
    // pass unnoticed.
    EXPECT_THROW(display->SaveScreenshot(Scratch() / "missing/frame.png"), std::runtime_error);
}

TEST_F(DrawingTest, TheShowcaseSceneDrawsItsWorldUnderItsInterfaceInAFewCalls) {
    Screen::Get().SetWindowSize({270, 480});
    Scenes::Load("Showcase");
    Wait(1);
    // Probes are converted through this handle, so it has to name the camera that shows the loaded
    // scene.
    camera = Camera::Main();
    Shoot();
    // One channel with a generous bound is enough to tell that the figure and the button are
    // there, without tying the test to their exact shades.
    EXPECT_GT(At(-2.8f, 5.5f).r, 200) << "the lit figure";
    EXPECT_GT(At(-3.6f, -0.5f).g, 150) << "the button";
    EXPECT_LE(display->DrawCalls(), 6);
}

TEST_F(DrawingTest, AnObjectIsDrawnAtItsParentsDrawOffset) {
    // The offset is set on the parent while the sprite is on the child. Black at the origin shows
    // that the child was moved, not drawn twice.
    Make("children: [{SpriteRenderer: {sprite: white}}]").drawOffset = {0, 3};
    Shoot();
    EXPECT_TRUE(Near(At(0, 3), kWhite));
    EXPECT_TRUE(Near(At(0, 0), kBlack));
}

TEST_F(DrawingTest, ASpriteWithoutAViewBoxIsAContentMistake) {
    AddArt("broken", R"(width="10")", "");
    // The mistake surfaces when the object is made, before anything is drawn.
    EXPECT_THROW(Make("SpriteRenderer: {sprite: broken}"), ContentError);
}

TEST_F(DrawingTest, APooledEffectStartsAfreshWhereItIsPlaced) {
    SceneObject& effect = Make(
        "{ParticleEmitter: {sprite: white, burst: 3, lifetime: 0.5, size: 1}, "
        "TrailRenderer: {time: 1, startWidth: 1, endWidth: 1}}");
    Step();
    effect.SetPosition({0, -4, 0});
    Step();
    Shoot();
    // The trail joins the first place, 0, to the second, -4, so it covers the point halfway.
    EXPECT_TRUE(Near(At(0, -2), kWhite));

    // Switching off and on is how a pooled effect is used again. It is switched on at its old
    // place and moved before the next step, so the new start must be taken from where it stands at
    // that step. A trail running from -4 to 5 would paint the origin white.
    effect.SetActive(false);
    effect.SetActive(true);
    effect.SetPosition({0, 5, 0});
    Step();
    Shoot();
    EXPECT_TRUE(Near(At(0, 5), kWhite));
    EXPECT_TRUE(Near(At(0, 0), kBlack));

    Time::SetScale(0);
    // A second is twice the particles' lifetime, but with time stopped the new burst of three must
    // not age.
    Wait(1);
    EXPECT_EQ(effect.Require<ParticleEmitter>().Count(), 3u);
    Time::SetScale(1);
    Wait(1);
    EXPECT_EQ(effect.Require<ParticleEmitter>().Count(), 0u);
}

TEST_F(DrawingTest, ASwapKeepsItsPictureForAnUnknownLabel) {
    SceneObject& head = Make(
        "{SpriteRenderer: {}, SpriteSwap: {category: Head, label: Calm, "
        "library: {Head: {Calm: disc, Hurt: flag}}}}");
    // This reference follows the renderer as the swap changes it; the copy below keeps the first
    // picture to compare with.
    const Asset<Sprite>& shown = head.Require<SpriteRenderer>().sprite;
    const Asset<Sprite> calm = shown;
    ASSERT_TRUE(calm);
    head.Require<SpriteSwap>().Select("Head", "Bored");
    EXPECT_EQ(shown, calm);
    head.Require<SpriteSwap>().Select("Head", "Hurt");
    EXPECT_NE(shown, calm);
}

TEST_F(DrawingTest, RuleTilesFollowTheirNeighbours) {
    // The pattern reads from the row above to the row below: nothing above, a tile below, the rest
    // ignored. In the column of three this fits the top tile alone, since the middle one has a
    // tile above it and the bottom one has none below.
    AddContent("ground.yaml", "{sprite: white, rules: [{neighbours: '?.? ?? ?#?', sprite: flag}]}");
    const auto ground = LoadAsset<RuleTile>("ground");
    TileMap& map = Make("TileMap: {cellSize: 2}").Require<TileMap>();
    for (int y = 0; y < 3; ++y) map.SetTile({0, y}, ground);
    Shoot();
    EXPECT_TRUE(Near(At(0.5, 5), kRed));
    EXPECT_TRUE(Near(At(0.5, 3), kWhite));

    // Removing the top tile changes what its neighbour must show: the middle one now has nothing
    // above it and turns into the flag.
    map.SetTile({0, 2}, nullptr);
    Shoot();
    EXPECT_TRUE(Near(At(0.5, 5), kBlack));
    EXPECT_TRUE(Near(At(0.5, 3), kRed));
}

TEST_F(DrawingTest, DebugLinesAreKeptOnlyWhereAskedForAndOnlyForTheirTime) {
    // No component is there to keep this line, so it is dropped despite its five seconds; the
    // count below is 2, not 3.
    DebugLines::Line({0, 0, 0}, {1, 1, 0}, Color::White(), 5);
    const DebugLines& lines = Make("DebugLines: {}").Require<DebugLines>();
    DebugLines::Line({0, 0, 0}, {1, 1, 0});
    DebugLines::Ray({0, 0, 0}, {1, 1, 0}, Color::White(), 0.5f);
    EXPECT_EQ(lines.Count(), 2u);
    // The line without a duration is gone after two steps, while the ray lasts its half second.
    Step(2);
    EXPECT_EQ(lines.Count(), 1u);
    Wait(0.6f);
    EXPECT_EQ(lines.Count(), 0u);
}

TEST_F(DrawingTest, PreparedPicturesAreInBeforeTheyAppearAndLookAsIfMadeThen) {
    AddContent("templates/shot.yaml", "{SpriteRenderer: {sprite: disc, size: [2, 2], color: '#00ff00'}}");
    const auto shot = LoadAsset<ObjectTemplate>("templates/shot");
    // The flag is shown from an object that is still hidden; the shot only exists as a template.
    SceneObject& hidden = Make("{active: false, position: [-2, 4], SpriteRenderer: {sprite: flag}}");

    struct Case {
        bool prepared;
        int latePictures;
    };
    std::vector<Bitmap> frames;
    // The same scene is shown twice, once prepared and once not. Unprepared, the flag and the disc
    // both come late, hence 2.
    for (const auto& [prepared, latePictures] : {Case{true, 0}, Case{false, 2}}) {
        // A new display for each pass keeps pictures made in the first from helping the second.
        display = Display::OpenOffscreen();
        // The first pass leaves the object showing, so it is hidden again before the second.
        hidden.SetActive(false);
        if (prepared) RenderSystem::Of(*camera).PrepareToShow({{.object = &hidden}, {.prototype = shot}});
        // This draw comes while both objects are still out of sight, and gives the prepared
        // pictures a frame to be made in before counting starts.
        display->Draw();
        const int before = display->LatePictures();
        hidden.SetActive(true);
        SceneObject& fired = shot->Instantiate({.position = Vec3(0, -3, 0)});
        Shoot();
        EXPECT_EQ(display->LatePictures() - before, latePictures) << (prepared ? "prepared" : "not prepared");
        EXPECT_TRUE(Near(At(-1.5, 4), kRed));
        EXPECT_TRUE(Near(At(0, -3), kGreen));
        frames.push_back(frame);
        fired.DestroyNow();
    }
    // Compared exactly, without the tolerance used for single probes.
    EXPECT_TRUE(frames[0].pixels == frames[1].pixels) << "a prepared picture is the one drawing would have made";
    // Drawing must have taken what was asked for, leaving nothing in the queue.
    EXPECT_EQ(RenderSystem::Of(*camera).TakePreparations().size(), 0u);
}

TEST_F(DrawingTest, APictureThatComesLateIsMadeAsideWhileAnotherSharpnessStandsIn) {
    MemoryDevice device;
    Atlas atlas(device);
    const auto disc = LoadAsset<Sprite>("disc");
    // The size of what is drawn once the picture has been made, or nothing when it never is.
    const auto waitForMaking = [&](float scale, Vec2 size) -> std::optional<Vec2> {
        for (int frame = 0; frame < 5000; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            atlas.BeginFrame(960, false);
            const std::optional<AtlasRegion> region = atlas.Get(*disc, scale);
            if (region && region->size == size) return region->size;
        }
        return std::nullopt;
    };

    atlas.BeginFrame(960, false);  // The first frame of a page size waits.
    // This second frame does not wait, so a picture missing from the atlas now comes late.
    atlas.BeginFrame(960, false);
    EXPECT_FALSE(atlas.Get(*disc, 1)) << "nothing is drawn while it is being made";
    EXPECT_FALSE(atlas.Get(*disc, 1)) << "nor made twice";
    // The disc's view box is 100 units across, so scale 1 gives 100 pixels and scale 2 gives 200.
    ASSERT_EQ(waitForMaking(1, Vec2(100, 100)), Vec2(100, 100));

    atlas.BeginFrame(960, false);
    // Nothing exists at scale 2 yet, so the region returned still has the size made for scale 1.
    const std::optional<AtlasRegion> standIn = atlas.Get(*disc, 2);
    ASSERT_TRUE(standIn) << "the picture at another sharpness stands in";
    EXPECT_EQ(standIn->size, Vec2(100, 100));
    EXPECT_EQ(waitForMaking(2, Vec2(200, 200)), Vec2(200, 200));
    // One for each of the two scales: asking again while a picture is being made does not count.
    EXPECT_EQ(atlas.LatePictures(), 2);

    // Passing true makes the frame wait, so the result can be used without checking for an empty
    // one first.
    atlas.BeginFrame(960, true);
    EXPECT_EQ(atlas.Get(*disc, 0.5f)->size, Vec2(50, 50)) << "a frame that waits makes it at once";
}

}  // namespace
}  // namespace engine
