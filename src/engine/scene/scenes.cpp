/*
 * Builds the objects of scene files in the main world, at once or over several frames. The slow
 * way first reads the templates that the scene names, a few each frame, and then goes through the
 * same immediate load. Each root carries a scene name, by which `Unload` finds it; a single load
 * clears out the roots that have one and passes over those whose name is empty.
 */
#include "engine/scene/scenes.h"

#include "engine/assets/decode.h"
#include "engine/engine.h"
#include "engine/scene/object_loader.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

World& MainWorld() {
    return Engine::Get().MainWorld();
}

const std::vector<Node>& ObjectsOf(const std::string& scene) {
    const Node& file = Content::Get().Yaml("scenes/" + scene + ".yaml");
    for (const Node& entry : file.AsMap()) {
        if (entry.key != "objects" && entry.key != "base")
            entry.Fail("unknown key '" + entry.key + "'; expected objects");
    }
    return file.At("objects").AsList();
}

/// The scene's own objects, after those of the scene it is based on.
std::vector<const Node*> AllObjectsOf(const std::string& scene, int depth = 0) {
    // A scene may stand on a chain of eight bases, at depths 1 to 8. A loop runs into this limit
    // instead of recursing forever, and a longer chain without a loop is refused with the same
    // error.
    constexpr int kDeepest = 8;
    std::vector<const Node*> objects;
    const std::vector<Node>& own = ObjectsOf(scene);
    if (const Node* base = Content::Get().Yaml("scenes/" + scene + ".yaml").Find("base")) {
        if (depth == kDeepest) base->Fail("the scene is based on itself");
        objects = AllObjectsOf(base->AsText(), depth + 1);
    }
    for (const Node& object : own) objects.push_back(&object);
    return objects;
}

/// Reads a scene's template files, one a frame, and then loads it.
class BackgroundLoad {
public:
    BackgroundLoad(std::string name, SceneMode mode, std::shared_ptr<SceneLoad> status)
        : name(std::move(name)), mode(mode), status(std::move(status)) {}

    static void ContinueNextFrame(const std::shared_ptr<BackgroundLoad>& load) {
        // The captured pointer keeps the load alive between frames. Actions deferred while
        // deferred ones run wait for the next frame, so each frame takes one step. `World::Close`
        // drops the action, and `onDone` is then not called.
        MainWorld().Defer([load] {
            try {
                load->Advance();
            } catch (const ContentError& error) {
                Engine::Get().Fail(error.what());
                load->status->failed = load->status->done = true;
            }
            // A content error sets `done` as well, so listeners of `onDone` must look at `failed`.
            load->status->done ? load->status->onDone() : ContinueNextFrame(load);
        });
    }

private:
    static constexpr std::size_t kFilesPerFrame = 4;

    void Advance() {
        // The first step only gathers the templates named in the scene files; reading them begins
        // a frame later.
        if (!std::exchange(begun, true)) {
            for (const Node* object : AllObjectsOf(name)) CollectTemplates(*object);
        } else if (read < templates.size()) {
            for (std::size_t i = 0; i < kFilesPerFrame && read < templates.size(); ++i) ReadNextTemplate();
            const float share = static_cast<float>(read) / static_cast<float>(templates.size() + 1);
            // Templates may name more templates, so the share can fall: 4 read of 7 gives 4/8 and
            // progress 0.45, then 8 of 23 gives 8/24 and only 0.3. The maximum holds it at 0.45,
            // and the extra 1 in the divisor keeps it below `kReady`.
            status->progress = std::max(status->progress, share * SceneLoad::kReady);
        } else if (status->allowActivation) {
            // Deferred actions run outside the hooks, where `Load` is allowed. `done` is set after
            // it, so an error is left to the catch above.
            Scenes::Load(name, mode);
            status->progress = 1;
            status->done = true;
        } else {
            status->progress = SceneLoad::kReady;
        }
    }

    void ReadNextTemplate() {
        Asset<ObjectTemplate> source;
        detail::DecodeAsset(*templates[read++], source);
        if (source) CollectTemplates(source->Description());
    }

    void CollectTemplates(const Node& node) {
        // `seen` queues a file once however many objects use it, and so also ends a ring of
        // templates that name each other.
        if (node.key == "template" && seen.insert(node.text).second) templates.push_back(&node);
        for (const Node& item : node.items) CollectTemplates(item);
    }

    std::string name;
    SceneMode mode;
    std::shared_ptr<SceneLoad> status;
    std::set<std::string> seen;
    std::vector<const Node*> templates;
    std::size_t read = 0;
    bool begun = false;
};

}  // namespace

std::vector<std::string> Scenes::Names() {
    std::vector<std::string> names;
    for (const std::string& file : Content::Get().List("scenes", ".yaml")) {
        names.push_back(std::filesystem::path(file).stem());
    }
    return names;
}

const std::string& Scenes::ActiveName() {
    return MainWorld().activeScene;
}

void Scenes::Load(const std::string& name, SceneMode mode) {
    World& world = MainWorld();
    const World::Scope scope(world);
    // Read before anything is destroyed, so a scene file that cannot be read leaves the old scene
    // standing.
    const std::vector<const Node*> objects = AllObjectsOf(name);

    if (mode == SceneMode::Single) {
        // Gathered first, because `DestroyNow` changes `roots`.
        std::vector<Handle<SceneObject>> leaving;
        for (SceneObject* root : world.roots) {
            if (!root->scene.empty()) leaving.emplace_back(root);
        }
        world.DestroyNow(leaving);
        world.activeScene = name;
    }

    ObjectLoader loader(world);
    // `NewObject` stamps the active scene's name, which in additive mode is another scene's.
    for (const Node* object : objects) loader.Build(*object, nullptr).scene = name;
    loader.SetFields(nullptr);
    loader.Finish();
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(const std::string& name, SceneMode mode) {
    auto status = std::make_shared<SceneLoad>();
    // Nothing has been read when this returns, so the caller can still clear `allowActivation` or
    // listen to `onDone`.
    BackgroundLoad::ContinueNextFrame(std::make_shared<BackgroundLoad>(name, mode, status));
    return status;
}

void Scenes::Unload(const std::string& name) {
    // `Destroy` only queues, so `roots` does not change under the loop.
    for (SceneObject* root : MainWorld().roots) {
        if (root->scene == name) root->Destroy();
    }
}

void Scenes::KeepAcrossScenes(SceneObject& root) {
    // Lasts until `SetParent` moves the object, which writes the active scene's name again.
    root.scene.clear();
}

}  // namespace engine
