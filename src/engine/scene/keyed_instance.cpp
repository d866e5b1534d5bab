/*
 * Puts off the loading of a keyed template to a deferred task, and reports the outcome through an
 * object shared by the caller and that task. The task holds its own reference, so the work and the
 * callback go ahead even if the caller drops the result.
 */
#include "engine/scene/keyed_instance.h"

#include "engine/assets/decode.h"
#include "engine/core/log.h"
#include "engine/scene/object_template.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// `levels/` is tried first and wins if both folders have the key. The suffix is cut off again for
// the asset's name: "a.yaml" may load "levels/a".
Asset<ObjectTemplate> LoadByKey(const std::string& key) {
    for (const std::string folder : {"levels/", "templates/"}) {
        const std::string file = folder + key;
        if (!file.ends_with(KeyedInstance::kSuffix) || !Content::Get().Has(file)) continue;
        return LoadAsset<ObjectTemplate>(file.substr(0, file.rfind(KeyedInstance::kSuffix)));
    }
    throw ContentError("there is no such file");
}

}  // namespace

std::shared_ptr<KeyedInstance> KeyedInstance::Instantiate(std::string key, Done done) {
    return Begin(std::move(key), true, std::move(done));
}

std::shared_ptr<KeyedInstance> KeyedInstance::Load(std::string key, Done done) {
    return Begin(std::move(key), false, std::move(done));
}

std::shared_ptr<KeyedInstance> KeyedInstance::Begin(std::string key, bool instantiate, Done done) {
    auto instance = std::make_shared<KeyedInstance>();
    instance->key = std::move(key);
    World::Current().Defer([instance, instantiate, done = std::move(done)] {
        if (instance->released) return;
        try {
            const Asset<ObjectTemplate> source = LoadByKey(instance->key);
            if (instantiate) instance->object = &source->Instantiate();
            // Set only after `Instantiate` has returned, so `Succeeded` stays false if building
            // the object throws.
            instance->source = source;
        } catch (const ContentError& error) {
            Log::Error("cannot load '{}': {}", instance->key, error.what());
        }
        // Set before the callback, which can therefore rely on `IsDone`, and set after a failure
        // as well.
        instance->done = true;
        if (done) done(instance);
    });
    return instance;
}

void KeyedInstance::Release() {
    released = true;
    // There is no object if the template was only loaded, or if the task has not run yet.
    if (object) object->Destroy();
}

}  // namespace engine
