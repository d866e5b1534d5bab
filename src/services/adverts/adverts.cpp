/*
 * Turns requests from screens into AdService calls, reading the unit identifiers from the settings
 * each time and keeping no state.
 */
#include "services/adverts/adverts.h"

#include "services/adverts/ad_service.h"
#include "services/settings.h"

namespace Quorvan::Adverts {

bool TryShowRewarded() {
    if (!AdService::Get().IsRewardedAdReady(Settings::Get().adverts.rewardedUnitId)) return false;
    ShowRewarded();
    return true;
}

void ShowRewarded() {
    // If no advert is ready, the service reports displayFailed, which AdUnitManager answers by
    // loading again.
    AdService::Get().ShowRewardedAd(Settings::Get().adverts.rewardedUnitId, kRewardedPlacement);
}

void TryShowInterstitial() {
    AdService& service = AdService::Get();
    const std::string& adUnitId = Settings::Get().adverts.interstitialUnitId;
    // Leaving here also skips the change to the logging, which follows only a request to show.
    if (!service.IsInterstitialReady(adUnitId)) return;
    service.ShowInterstitial(adUnitId, kInterstitialPlacement);
    service.SetVerboseLogging(true);
}

void ShowBanner() {
    const std::string& adUnitId = Settings::Get().adverts.bannerUnitId;
    AdService::Get().ShowBanner(adUnitId);
    AdService::Get().StartBannerAutoRefresh(adUnitId);
}

void HideBanner() {
    AdService::Get().HideBanner(Settings::Get().adverts.bannerUnitId);
}

}  // namespace Quorvan::Adverts
