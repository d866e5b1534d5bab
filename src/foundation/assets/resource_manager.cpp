/*
 * Fetches files and web addresses in routines, turns bundles and pictures into cached assets, and
 * saves data to disk. A bundle goes from LoadAssetBundle through Fetch to CacheBundle, which
 * stores its assets with ParseObj for GetResource to find. Two lists of names keep a bundle from
 * loading twice, while loadProgresses feeds an event with the overall progress. Saved files in the
 * data folder take precedence over streaming assets of the same name.
 */
#include "foundation/assets/resource_manager.h"

#include <fstream>

#include "engine/engine.h"
#include "engine/platform/http.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "engine/scene/register_component.h"
#include "engine/scene/time.h"
#include "foundation/assets/social_network.h"
#include "foundation/events/event_manager.h"

namespace Quorvan {
namespace {

namespace fs = std::filesystem;

// Stored progress counts steps, and readers divide it by kAssetsLoaded: a bundle that is parsed
// but not yet cached stands at 1 / 2 = 0.5.
constexpr float kBundleRead = 1;
constexpr float kAssetsLoaded = 2;
constexpr int kDownloadTimeoutSeconds = 60;

// Normalising first means only the final path counts: "a/../b" becomes "b" and passes, while
// "a/../../b" becomes "../b" and throws. The empty test must precede the look at the first
// element.
fs::path Within(const fs::path& folder, const std::string& file) {
    const fs::path relative = fs::path(file).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") {
        throw std::invalid_argument(file + " is no file of " + folder.string());
    }
    return folder / relative;
}

fs::path PersistentPath(const std::string& file) {
    return Within(Engine::Get().Options().dataFolder, file);
}

std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // On some platforms a directory opens as a stream without error, hence the second test. An
    // empty file gives an empty string, not a failure.
    if (in && fs::is_regular_file(file)) return std::string(std::istreambuf_iterator<char>(in), {});
    Log::Error("cannot read {}", file.string());
    return std::nullopt;
}

// The result goes into the caller's variable, which must outlive every wait here; the callers keep
// it in their own coroutine frames. The address is taken by value for the same reason. Text
// without "://" is read as a file path, after one frame, and a failure leaves the result empty.
Routine Fetch(std::string url, std::optional<std::string>& bytes) {
    if (url.find("://") == std::string::npos) {
        co_await Wait::NextFrame();
        bytes = ReadFile(url);
        co_return;
    }
    HttpTransfer transfer({.url = url, .timeoutSeconds = kDownloadTimeoutSeconds, .method = HttpMethod::Get});
    while (!transfer.IsDone()) co_await Wait::NextFrame();
    if (transfer.Response().result == HttpResult::Success) {
        bytes = transfer.Response().text;
    } else {
        Log::Error("cannot download {}: {}", url, transfer.Response().error);
    }
}

}  // namespace

REGISTER_COMPONENT(ResourceManager, SceneSingletonBase);

void ResourceManager::OnCreate() {
    SceneSingleton::OnCreate();
    // The flag is static and outlives this component, so a later ResourceManager only reports,
    // while the first one initialises and reports from the callback.
    if (SocialNetwork::IsInitialised()) {
        SocialNetwork::ReportActivation();
    } else {
        SocialNetwork::Initialise(SocialNetwork::ReportActivation);
    }
}

void ResourceManager::OnStart() {
    Log::Debug("load start time:{}", Time::RealNow());
}

template <>
Routine ResourceManager::GetRequestData(std::string url, Received<std::string> callback) {
    std::optional<std::string> bytes;
    co_await Fetch(url, bytes);
    callback(std::move(bytes));
}

template <>
Routine ResourceManager::GetRequestData(std::string url, Received<Bitmap> callback) {
    std::optional<std::string> bytes;
    co_await Fetch(url, bytes);
    std::optional<Bitmap> picture = bytes ? DecodePicture(*bytes) : std::nullopt;
    // A failed fetch has logged its own error, so only bytes that do not decode are reported here.
    if (bytes && !picture) Log::Error("{} is no picture", url);
    callback(std::move(picture));
}

Routine ResourceManager::LoadAssetBundle(std::string assetBundleInfo) {
    const std::string& name = assetBundleInfo;
    // A second request for a bundle still loading also ends here, without waiting for it. Such a
    // caller has to listen for EventLoadAssetBundle.
    if (std::ranges::count(loadedAssetBundles, name) + std::ranges::count(loadingAssetBundles, name) > 0) co_return;
    // A bad name throws here, before the lists or the progress have changed.
    const std::string url = GetStreamUrl(name);
    loadingAssetBundles.push_back(name);
    // A new entry lowers the overall progress: with one bundle finished, it falls from 1 to 0.5.
    SetProgress(name, 0);

    std::optional<std::string> bytes;
    co_await Fetch(url, bytes);
    bool isLoaded = false;
    if (bytes) {
        Guarded([&] {
            // Assets cached before a failure partway stay cached, and a retry replaces them.
            CacheBundle(name, *bytes);
            isLoaded = true;
        });
    }

    std::erase(loadingAssetBundles, name);
    if (!isLoaded) {
        // Removing the entry keeps a failed bundle from holding the average below 1. No progress
        // event is sent for it.
        loadProgresses.erase(name);
        co_return;
    }
    SetProgress(name, kAssetsLoaded);
    loadedAssetBundles.push_back(name);
    // Raised last, so handlers already find the assets cached and the progress complete.
    EventManager::TriggerEvent(EventDicKey::Event_App, Event_App::EventLoadAssetBundle, name);
}

void ResourceManager::CacheBundle(const std::string& name, const std::string& bytes) {
    const Node bundle = Node::ParseYaml(bytes, name);
    SetProgress(name, kBundleRead);
    // Such a bundle is still parsed, so a malformed one fails, and it counts as loaded although
    // nothing is cached.
    if (name.find("dependent") != std::string::npos) return;

    for (const Node& kind : bundle.AsMap()) {
        if (kind.key != "templates" && kind.key != "sprites") kind.Fail("expected templates or sprites");
        for (const Node& asset : kind.AsMap()) {
            if (kind.key == "templates") {
                ParseObj<ObjectTemplate>(asset.key, std::make_shared<ObjectTemplate>(asset.key, asset));
            } else {
                ParseObj<Sprite>(asset.key, std::make_shared<Sprite>(asset.AsText()));
            }
        }
    }
}

void ResourceManager::SetProgress(const std::string& bundle, float progress) {
    loadProgresses[bundle] = progress;
    UpdateProgress();
}

void ResourceManager::UpdateProgress() const {
    float sum = 0;
    // Each bundle weighs the same whatever its size: with one at 2 and one at 1, the sum is 1 +
    // 0.5 and the overall progress 0.75.
    for (const auto& [bundle, progress] : loadProgresses) sum += progress / kAssetsLoaded;
    const float overall = loadProgresses.empty() ? 0 : sum / static_cast<float>(loadProgresses.size());
    EventManager::TriggerEvent(EventDicKey::Event_App, Event_App::EventUpdateLoadProgress, overall);
}

float ResourceManager::GetAssetLoadProgress(const std::string& assetInfo) const {
    const auto found = loadProgresses.find(assetInfo);
    return found == loadProgresses.end() ? 0 : found->second / kAssetsLoaded;
}

// The callback runs inside this call for a cached sprite, but later for a download, so callers
// must cope with both. Requests made before the first download ends each start their own.
void ResourceManager::LoadSprite(const std::string& url, SpriteCallback callback) {
    if (const Asset<Sprite> cached = GetResource<Sprite>(url)) {
        callback(cached);
    } else {
        StartRoutine(this, DownloaderImage(url, std::move(callback)));
    }
}

Routine ResourceManager::DownloaderImage(std::string url, SpriteCallback callback) {
    return GetRequestData<Bitmap>(url, [this, url, callback = std::move(callback)](std::optional<Bitmap> picture) {
        if (picture) ParseObj<Sprite>(url, std::make_shared<Sprite>(std::move(*picture)));
        callback(picture ? GetResource<Sprite>(url) : nullptr);
    });
}

std::string ResourceManager::GetStreamUrl(const std::string& path) {
    return Within(Engine::Get().Options().generatedFolder, path).string();
}

void ResourceManager::SaveDataToPersistent(const std::string& file, std::string_view data) {
    const fs::path path = PersistentPath(file);
    // The draft lies beside its target, as "save.txt.new" for "save.txt", so the rename stays
    // within one folder and replaces the old file only once the new one is complete.
    const fs::path draft = path.string() + ".new";
    fs::create_directories(path.parent_path());
    std::ofstream out(draft, std::ios::binary);
    out << data;
    // Closing flushes the last bytes, so the check after it also catches a write that fails only
    // then.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
    fs::rename(draft, path);
}

void ResourceManager::GetDataFromPersistentOrStream(const std::string& file, Received<std::string> callback) {
    if (const fs::path saved = PersistentPath(file); fs::exists(saved)) {
        // A saved file that exists but cannot be read gives an empty result; there is no fall back
        // to the streaming asset.
        callback(ReadFile(saved));
    } else {
        StartRoutine(this, GetRequestData<std::string>(GetStreamUrl(file), std::move(callback)));
    }
}

}  // namespace Quorvan
