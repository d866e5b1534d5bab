#pragma once

#include <map>
#include <string>

#include "engine/scene/world.h"
#include "engine/timing/scheduler.h"
#include "services/adverts/ad_service.h"

namespace Quorvan {

class AdvertBanner;
class AdvertCard;

/// The advert provider that needs no network: after a short load it shows the game's own house adverts. A full-screen
/// card is an overlay, so the game stands still under it. Every call is reported to the `ServiceLog`, without the key.
class LocalAdService : public AdService, public System {
public:
    static constexpr float kLoadSeconds = 0.25f;

    explicit LocalAdService(World& world) : world(world) {}

    void SetSdkKey(const std::string& sdkKey) override;
    void SetUserId(const std::string& userId) override;
    void InitializeSdk() override;
    void SetVerboseLogging(bool enabled) override;

    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                 const std::string& value) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void StartBannerAutoRefresh(const std::string& adUnitId) override;

    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) override;
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) override;

    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) override;
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement) override;

private:
    enum class UnitState { Empty, Loading, Ready };

    /// Runs `action` in the game's real time, which stands still under a card.
    void Later(float seconds, Action action);
    /// Does nothing for a unit that is loading or ready: two components retry the interstitial, and would otherwise
    /// double their loads at every failure.
    void Load(const std::string& adUnitId, const AdCallback& loaded, const AdCallback& loadFailed);
    /// `onClosed` runs once the game has resumed, before the `hidden` callback.
    void ShowCard(const AdInfo& info, const std::string& kind, float secondsUntilClosable,
                  const InterstitialCallbacks& callbacks, const Action& onClosed);
    void RefreshBanner();

    World& world;
    std::map<std::string, UnitState> units;
    bool verbose = false;

    Handle<AdvertCard> card;
    int cardsShown = 0;

    Handle<AdvertBanner> bannerView;
    std::string bannerUnitId;
    Color bannerBackground = Color::Clear();
    bool bannerWanted = false;
    int bannerTurn = 0;
    Timer bannerRefresh;
};

}  // namespace Quorvan
