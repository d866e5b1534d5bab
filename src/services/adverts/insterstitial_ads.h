#pragma once

#include <string>

#include "foundation/game.h"

namespace Quorvan {

struct AdInfo;

/// Keeps the interstitial advert loaded, by the same rules as `AdUnitManager` but with a failure count of its own.
class InsterstitialAds : public Component {
public:
    std::string adUnitId;
    int retryAttempt = 0;  ///< Failed loads in a row.

    void InitializeInterstitialAds();
    void LoadInterstitial();

private:
    void OnCreate() override;
    void OnStart() override { InitializeInterstitialAds(); }

    void OnInterstitialLoadedEvent(const std::string&, const AdInfo&) { retryAttempt = 0; }
    void OnInterstitialLoadFailedEvent(const std::string&, const AdInfo&);
    void OnInterstitialDisplayedEvent(const std::string&, const AdInfo&) {}
    void OnInterstitialAdFailedToDisplayEvent(const std::string&, const AdInfo&) { LoadInterstitial(); }
    void OnInterstitialClickedEvent(const std::string&, const AdInfo&) {}
    void OnInterstitialHiddenEvent(const std::string&, const AdInfo&) { LoadInterstitial(); }
};

}  // namespace Quorvan
