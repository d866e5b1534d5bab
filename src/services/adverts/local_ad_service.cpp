/*
 * Simulates an advert provider inside the game: a load is a short delay that ends in `Ready` or
 * `Empty`, as the fill setting decides, and a show puts up a view built from a template. Loads,
 * readiness queries and shows meet in one map of unit states. A full-screen card uses up its unit,
 * so the game must load again before the next show. Outcomes reach the game through callback
 * groups, run from delayed actions and not inside the call that caused them. The banner setters
 * only change fields, then let `RefreshBanner` bring the view into line.
 */
#include "services/adverts/local_ad_service.h"

#include <fmt/format.h>

#include "engine/assets/json.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/service_log.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scenes.h"
#include "engine/timing/delay.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "services/adverts/house_adverts.h"
#include "services/service_args.h"
#include "services/settings.h"

namespace Quorvan {
namespace {

constexpr float kRewardedSeconds = 2;
constexpr float kInterstitialSeconds = 1;
constexpr float kBannerRefreshSeconds = 8;

void Report(std::string operation, std::initializer_list<std::pair<std::string, std::string>> arguments = {}) {
    ServiceLog::Report("adverts", std::move(operation), ServiceArgs(arguments));
}

std::string HexOf(Color color) {
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

// The named scope lasts until the return, so the template is instantiated with `world` as the
// current world. Cards pass the overlay here, the banner the service's own world.
template <class View>
View& Instantiate(std::string_view templateName, World& world) {
    const World::Scope scope(world);
    return LoadAsset<ObjectTemplate>(templateName)->Instantiate().Require<View>();
}

}  // namespace

DESCRIBE_ENUM(BannerPosition, BottomCenter)

AdService& AdService::Get() {
    return Engine::Get().MainWorld().Get<LocalAdService>();
}

void LocalAdService::SetSdkKey(const std::string& /*sdkKey*/) {
    Report("SetSdkKey");
}

void LocalAdService::SetUserId(const std::string& userId) {
    Report("SetUserId", {{"userId", userId}});
}

void LocalAdService::InitializeSdk() {
    Report("InitializeSdk");
    Later(0, [this] { initialized(); });
}

void LocalAdService::SetVerboseLogging(bool enabled) {
    // Bypasses `Report`, whose arguments are all strings, so that `enabled` is encoded as a
    // boolean.
    ServiceLog::Report("adverts", "SetVerboseLogging", Encode(std::map<std::string, bool>{{"enabled", enabled}}));
    verbose = enabled;
}

// Shows nothing by itself: the strip appears once the load has succeeded and `ShowBanner` has been
// called, in either order. The id must be stored before the load ends, because `RefreshBanner`
// looks up the state by it.
void LocalAdService::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    Report("CreateBanner", {{"adUnitId", adUnitId}, {"position", EnumName(position)}});
    bannerUnitId = adUnitId;
    Load(adUnitId, banner.loaded, banner.loadFailed);
}

// The strip always spans the screen, so the only parameter the game sets, "adaptive_banner", changes nothing.
void LocalAdService::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                             const std::string& value) {
    Report("SetBannerExtraParameter", {{"adUnitId", adUnitId}, {"key", key}, {"value", value}});
}

void LocalAdService::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
    Report("SetBannerBackgroundColor", {{"adUnitId", adUnitId}, {"color", HexOf(color)}});
    // Kept in a field because the view may not exist yet; `RefreshBanner` applies it when there is
    // one.
    bannerBackground = color;
    RefreshBanner();
}

void LocalAdService::ShowBanner(const std::string& adUnitId) {
    Report("ShowBanner", {{"adUnitId", adUnitId}});
    bannerWanted = true;
    RefreshBanner();
}

void LocalAdService::HideBanner(const std::string& adUnitId) {
    Report("HideBanner", {{"adUnitId", adUnitId}});
    bannerWanted = false;
    RefreshBanner();
}

void LocalAdService::StartBannerAutoRefresh(const std::string& adUnitId) {
    Report("StartBannerAutoRefresh", {{"adUnitId", adUnitId}});
    // A second timer would advance the adverts twice in each interval.
    if (bannerRefresh.IsRunning()) return;
    const World::Scope scope(world);
    const auto nextAdvert = [this] {
        ++bannerTurn;
        RefreshBanner();
    };
    // Keeps counting while the banner is hidden: `bannerTurn` is 1 after 8 seconds and 2 after 16,
    // and the next showing starts from wherever it stands.
    bannerRefresh = Every({}, kBannerRefreshSeconds, nextAdvert, kForever, Clock::Real);
}

void LocalAdService::LoadRewardedAd(const std::string& adUnitId) {
    Report("LoadRewardedAd", {{"adUnitId", adUnitId}});
    Load(adUnitId, rewarded.loaded, rewarded.loadFailed);
}

bool LocalAdService::IsRewardedAdReady(const std::string& adUnitId) {
    Report("IsRewardedAdReady", {{"adUnitId", adUnitId}});
    // An id that was never loaded is inserted as `Empty`, so it counts as not ready, as does one
    // still loading.
    return units[adUnitId] == UnitState::Ready;
}

void LocalAdService::ShowRewardedAd(const std::string& adUnitId, const std::string& placement) {
    Report("ShowRewardedAd", {{"adUnitId", adUnitId}, {"placement", placement}});
    const AdInfo info{adUnitId, placement};
    // Runs when the card is closed, so the game hears `revenuePaid`, then `rewardReceived`, then
    // `hidden`. `info` is captured by value because it must outlive this call.
    ShowCard(info, "rewarded", kRewardedSeconds, rewarded, [this, info] {
        rewarded.revenuePaid(info.adUnitId, info);
        rewarded.rewardReceived(info.adUnitId, info);
    });
}

void LocalAdService::LoadInterstitial(const std::string& adUnitId) {
    Report("LoadInterstitial", {{"adUnitId", adUnitId}});
    Load(adUnitId, interstitial.loaded, interstitial.loadFailed);
}

bool LocalAdService::IsInterstitialReady(const std::string& adUnitId) {
    Report("IsInterstitialReady", {{"adUnitId", adUnitId}});
    return units[adUnitId] == UnitState::Ready;
}

void LocalAdService::ShowInterstitial(const std::string& adUnitId, const std::string& placement) {
    Report("ShowInterstitial", {{"adUnitId", adUnitId}, {"placement", placement}});
    ShowCard({adUnitId, placement}, "interstitial", kInterstitialSeconds, interstitial, [] {});
}

void LocalAdService::Later(float seconds, Action action) {
    // Ties the delay to the service's own world even when the caller works in another, such as a
    // click on the card in the overlay.
    const World::Scope scope(world);
    Delay({}, seconds, std::move(action), Clock::Real);
}

void LocalAdService::Load(const std::string& adUnitId, const AdCallback& loaded, const AdCallback& loadFailed) {
    if (units[adUnitId] != UnitState::Empty) return;
    units[adUnitId] = UnitState::Loading;
    // The callbacks are captured by reference, so callers must pass members that outlive the
    // delay, never temporaries. The id is copied.
    Later(kLoadSeconds, [this, adUnitId, &loaded, &loadFailed] {
        const bool filled = Settings::Get().adverts.fill;
        if (verbose) Log::Debug("Advert unit {}: {}", adUnitId, filled ? "loaded" : "no fill");
        // The state is final before a callback runs. A handler for a failed load can therefore
        // call `Load` again at once: it finds `Empty`, not `Loading`.
        units[adUnitId] = filled ? UnitState::Ready : UnitState::Empty;
        // Lets a banner that was asked for during its load appear now. For other units it only
        // repeats the present state.
        RefreshBanner();
        if (filled) return loaded(adUnitId, {adUnitId});
        loadFailed(adUnitId, {.adUnitId = adUnitId, .error = "no fill"});
    });
}

void LocalAdService::ShowCard(const AdInfo& info, const std::string& kind, float secondsUntilClosable,
                              const InterstitialCallbacks& callbacks, const Action& onClosed) {
    // A refused show leaves the unit's state alone, so an advert that was ready behind another
    // card can still be shown later. Nothing here clears `card`; the test relies on the handle
    // reading as empty once the overlay has taken the card away.
    if (card || units[info.adUnitId] != UnitState::Ready) {
        const AdInfo failure{info.adUnitId, info.placement, card ? "another advert is showing" : "not loaded"};
        return Later(0, [&callbacks, failure] { callbacks.displayFailed(failure.adUnitId, failure); });
    }
    // Used up before the card appears, so that a `hidden` handler can load the next advert; `Load`
    // would ignore a unit still marked `Ready`.
    units[info.adUnitId] = UnitState::Empty;

    card = &Instantiate<AdvertCard>("templates/services/advert_card", Engine::Get().OpenOverlay());
    card->ShowAdvert(cardsShown++);
    card->Begin(kind, secondsUntilClosable);
    // The service's time stands still under the card, so the game receives this only after it has
    // resumed.
    Later(0, [&callbacks, info] { callbacks.displayed(info.adUnitId, info); });
    card->btn_closeAdvert->clicked.Add([this, &callbacks, info, onClosed] {
        // The overlay closes first, because the action queued next can run only in a world that is
        // moving again.
        Engine::Get().CloseOverlay();
        Later(0, [&callbacks, info, onClosed] {
            onClosed();
            callbacks.hidden(info.adUnitId, info);
        });
    });
}

// Derives the whole view from the fields, so it can be called after any change. The view is
// created at the first showing and afterwards switched on and off, not rebuilt.
void LocalAdService::RefreshBanner() {
    const bool shown = bannerWanted && units[bannerUnitId] == UnitState::Ready;
    if (shown && !bannerView) {
        bannerView = &Instantiate<AdvertBanner>("templates/services/advert_banner", world);
        Scenes::KeepAcrossScenes(bannerView->Object());
    }
    // Before the first showing there is nothing to update; colour and turn wait in their fields.
    if (!bannerView) return;
    bannerView->Object().SetActive(shown);
    bannerView->img_background->color = bannerBackground;
    bannerView->ShowAdvert(bannerTurn);
}

}  // namespace Quorvan
