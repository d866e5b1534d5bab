#pragma once

#include <string>

#include "foundation/game.h"

namespace Quorvan {

struct AdInfo;

/// Keeps one rewarded and one interstitial advert loaded, retrying a failed load ever more slowly. There is one, and it
/// outlives scenes: a later copy destroys itself.
class AdUnitManager : public Component {
public:
    static inline Handle<AdUnitManager> instance;

    std::string adUnitId;   ///< Of the rewarded advert.
    int retryAttempt = 0;   ///< Its failed loads in a row.
    std::string adUnitIds;  ///< Of the interstitial advert.
    int retryAttempts = 0;  ///< Its failed loads in a row.

    /// Subscribes at the first call only; every call asks for a load.
    void InitializeRewardedAds();
    void InitializeInterstitialAdses();
    void LoadRewardedAd();
    void LoadInterstitial();

private:
    void OnCreate() override;
    void OnStart() override;

    void OnRewardedAdLoadedEvent(const std::string&, const AdInfo&) { retryAttempt = 0; }
    void OnRewardedAdLoadFailedEvent(const std::string&, const AdInfo&);
    void OnRewardedAdDisplayedEvent(const std::string&, const AdInfo&) {}
    void OnRewardedAdFailedToDisplayEvent(const std::string&, const AdInfo&) { LoadRewardedAd(); }
    void OnRewardedAdClickedEvent(const std::string&, const AdInfo&) {}
    void OnRewardedAdHiddenEvent(const std::string&, const AdInfo&) { LoadRewardedAd(); }
    void OnRewardedAdReceivedRewardEvent(const std::string&, const AdInfo&) {}
    void OnRewardedAdRevenuePaidEvent(const std::string&, const AdInfo&) {}

    void OnInterstitialLoadedEvent(const std::string&, const AdInfo&) { retryAttempts = 0; }
    void OnInterstitialLoadFailedEvent(const std::string&, const AdInfo&);
    void OnInterstitialDisplayedEvent(const std::string&, const AdInfo&) {}
    void OnInterstitialAdFailedToDisplayEvent(const std::string&, const AdInfo&) { LoadInterstitial(); }
    void OnInterstitialClickedEvent(const std::string&, const AdInfo&) {}
    void OnInterstitialHiddenEvent(const std::string&, const AdInfo&) { LoadInterstitial(); }

    bool rewardedSubscribed = false;
};

}  // namespace Quorvan
