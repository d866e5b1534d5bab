/*
 * Loads an interstitial advert and keeps trying when that fails. OnCreate must run before
 * InitializeInterstitialAds, because it fills in the unit identifier that every load uses.
 */
#include "services/adverts/insterstitial_ads.h"

#include "engine/scene/register_component.h"
#include "engine/timing/delay.h"
#include "services/adverts/ad_service.h"
#include "services/adverts/retry_delay.h"
#include "services/settings.h"

namespace Quorvan {

REGISTER_COMPONENT(InsterstitialAds, Component);

void InsterstitialAds::OnCreate() {
    adUnitId = Settings::Get().adverts.interstitialUnitId;
}

void InsterstitialAds::InitializeInterstitialAds() {
    InterstitialCallbacks& on = AdService::Get().interstitial;
    // The handlers are added before the load is requested, so that they hear the outcome of the
    // first one.
    on.loaded.Add(this, &InsterstitialAds::OnInterstitialLoadedEvent);
    on.loadFailed.Add(this, &InsterstitialAds::OnInterstitialLoadFailedEvent);
    on.displayed.Add(this, &InsterstitialAds::OnInterstitialDisplayedEvent);
    on.clicked.Add(this, &InsterstitialAds::OnInterstitialClickedEvent);
    on.hidden.Add(this, &InsterstitialAds::OnInterstitialHiddenEvent);
    on.displayFailed.Add(this, &InsterstitialAds::OnInterstitialAdFailedToDisplayEvent);
    LoadInterstitial();
}

void InsterstitialAds::LoadInterstitial() {
    AdService::Get().LoadInterstitial(adUnitId);
}

void InsterstitialAds::OnInterstitialLoadFailedEvent(const std::string&, const AdInfo&) {
    // The count goes up before it is used: the first failure passes 1 to AdRetryDelay, the second
    // 2. The retry goes through LoadInterstitial, so it does not subscribe again.
    Delay(this, AdRetryDelay(++retryAttempt), [this] { LoadInterstitial(); });
}

}  // namespace Quorvan
