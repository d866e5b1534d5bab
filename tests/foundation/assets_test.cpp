#include <gmock/gmock.h>

#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "foundation/assets/keyed_asset_loader.h"
#include "foundation/assets/resource_manager.h"
#include "foundation/events/event_manager.h"
#include "support/child_process.h"
#include "support/engine_test.h"
#include "support/eventually.h"
#include "support/loopback_server.h"

namespace Quorvan {
namespace {

using testing::ElementsAre;

class AssetsTest : public EngineTest {
protected:
    AssetsTest() {
        EngineOptions options = DefaultOptions();
        options.generatedFolder = Scratch() / "streaming";
        Restart(options);
        Make("template: templates/services/core");
        AddContent("levels/Test/1.yaml", "SceneGoModel: {}");
    }

    static KeyedAssetLoader& Loader() { return KeyedAssetLoader::Instance(); }
    static ResourceManager& Resources() { return ResourceManager::Instance(); }
};

TEST_F(AssetsTest, AKeyHoldsOneInstanceUntilItIsReleased) {
    SceneObject& parent = Make("{name: Level, position: [5, 5]}");
    std::vector<Vec3> placed;
    const auto note = [&](const AssetHandle& handle) {
        if (handle->Object()) placed.push_back(handle->Object()->Position());
    };
    Loader().OnSingleSpawnAsync("Test/1.yaml", note, {1, 2, 0}, &parent);
    Loader().OnSingleSpawnAsync("Test/1.yaml", note, {3, 4, 0}, &parent);
    EXPECT_TRUE(placed.empty());
    Step();
    ExpectError("Test/1.yaml is spawned already");
    EXPECT_EQ(parent.Children().size(), 1u);

    Loader().OnReleaseSingleSpawnAsync("Test/1.yaml");
    EXPECT_THROW(Loader().OnReleaseSingleSpawnAsync("Test/1.yaml"), std::out_of_range);
    Loader().OnSingleSpawnAsync("Test/1.yaml", note, {7, 8, 0});
    Step();
    EXPECT_TRUE(parent.Children().empty());
    EXPECT_THAT(placed, ElementsAre(Vec3(1, 2, 0), Vec3(0)));
}

TEST_F(AssetsTest, ScenesLoadAndUnloadByReference) {
    AddContent("scenes/Annex.yaml", "objects: [{name: Annex}]");
    Loader().levelReferences = {"Annex", "Annex"};
    for (const int slot : {0, 1}) {
        slot == 0 ? Loader().OnLoadLocalSceneFunc() : Loader().OnLoadRemoteSceneFunc();
        Wait(1);
        EXPECT_NE(TheWorld().FindObject("Annex"), nullptr);
        Loader().OnUnloadSceneAsync(slot);
        Step();
        EXPECT_EQ(TheWorld().FindObject("Annex"), nullptr);
    }
}

TEST_F(AssetsTest, ABundleIsCachedOnceAndABrokenOneIsNotReportedAsLoaded) {
    WriteFile("streaming/screens", "templates: {RankDlg: {tag: Bundled}}");
    WriteFile("streaming/dependent", "templates: {Hidden: {}}");
    WriteFile("streaming/broken", "tunes: {}");
    std::vector<std::string> loaded;
    EventManager::AddEvent(EventDicKey::Event_App, Event_App::EventLoadAssetBundle,
                           EventManager::CallBack<std::string>([&](const auto& name) { loaded.push_back(name); }));
    for (const char* name : {"screens", "screens", "dependent", "broken", "missing"}) {
        StartRoutine(Resources(), Resources().LoadAssetBundle(name));
    }
    Step(3);
    ExpectError("expected templates or sprites");
    ExpectError("cannot read");

    EXPECT_THAT(loaded, ElementsAre("screens", "dependent"));
    EXPECT_EQ(Resources().GetAssetLoadProgress("screens"), 1);
    EXPECT_EQ(Resources().GetResource<ObjectTemplate>("RankDlg")->Instantiate().tag, "Bundled");
    EXPECT_FALSE(Resources().GetResource<Sprite>("RankDlg"));
    EXPECT_FALSE(Resources().GetResource<ObjectTemplate>("Hidden"));
}

TEST_F(AssetsTest, APictureIsDownloadedOnce) {
    LoopbackServer server(200, R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4"></svg>)");
    std::vector<Asset<Sprite>> received;
    const auto keep = [&](Asset<Sprite> sprite) { received.push_back(std::move(sprite)); };
    Resources().LoadSprite(server.Url("/avatar"), keep);
    ASSERT_TRUE(Eventually([&] { return Step(), !received.empty(); }));
    Resources().LoadSprite(server.Url("/avatar"), keep);

    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received.back()->Size(), Vec2(8, 4));
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests().front().method, "GET");
}

TEST_F(AssetsTest, ASavedFileHidesTheStreamingOneAndNoNameLeavesItsFolder) {
    WriteFile("streaming/notes", "shipped");
    std::vector<std::string> read;
    const auto keep = [&](std::optional<std::string> text) { read.push_back(text.value()); };
    Resources().GetDataFromPersistentOrStream("notes", keep);
    Step(2);
    ResourceManager::SaveDataToPersistent("notes", "saved");
    Resources().GetDataFromPersistentOrStream("notes", keep);
    EXPECT_THAT(read, ElementsAre("shipped", "saved"));

    for (const std::string& name : {std::string("a/../../notes"), (Scratch() / "notes").string()}) {
        EXPECT_THROW(ResourceManager::SaveDataToPersistent(name, "x"), std::invalid_argument);
    }
}

using ScramblerTest = LoggedTest;

TEST_F(ScramblerTest, ReplacesFilesWithoutAnExtensionOnce) {
    const auto scramble = [](const std::filesystem::path& folder) {
        ChildProcess tool({ChildProcess::Program("tumbo-scramble"), folder, "--key", "32"}, {}, true);
        tool.ReadAllLines();
        return tool.Wait();
    };
    const auto level = WriteFile("bundles/deep/level1", "Abc");
    const auto empty = WriteFile("bundles/empty", "");
    const auto manifest = WriteFile("bundles/bundle.manifest", "Abc");
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(scramble(Scratch() / "bundles"), 0);
        EXPECT_EQ(ReadFile(level.string() + ".u"), "aBC");
    }
    EXPECT_FALSE(exists(level));
    EXPECT_EQ(std::filesystem::file_size(empty.string() + ".u"), 0u);
    EXPECT_EQ(ReadFile(manifest), "Abc");
    EXPECT_NE(scramble(Scratch() / "missing"), 0);
}

TEST_F(ScramblerTest, WithNoFolderScramblesTheStreamingAssetsBesideItsProgram) {
    // Laid out as a build is: the programs in bin/, and what the game streams in generated/ beside it.
    const auto program = Scratch() / "install" / "bin" / "tumbo-scramble";
    std::filesystem::create_directories(program.parent_path());
    std::filesystem::copy_file(ChildProcess::Program("tumbo-scramble"), program);
    const auto bundle = WriteFile("install/generated/screens", "Abc");
    const auto clip = WriteFile("install/generated/SoundsEffect/UIBtn.wav", "Abc");

    ChildProcess tool({program.string(), "--key", "32"}, {}, true);
    tool.ReadAllLines();
    EXPECT_EQ(tool.Wait(), 0);
    EXPECT_EQ(ReadFile(bundle.string() + ".u"), "aBC");
    EXPECT_FALSE(exists(bundle));
    EXPECT_EQ(ReadFile(clip), "Abc");
}

}  // namespace
}  // namespace Quorvan
