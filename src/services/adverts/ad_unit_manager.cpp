/*
 * Runs a separate load loop for the rewarded and the interstitial unit. OnCreate reads the unit
 * identifiers, which OnStart then needs to subscribe and ask for the first loads. A failed load
 * schedules another after a delay worked out from the failures in a row, and a successful one sets
 * that count to zero. The handlers in the header close the loop by loading again when an advert is
 * hidden or fails to display.
 */
#include "services/adverts/ad_unit_manager.h"

#include <utility>

#include "engine/scene/register_component.h"
#include "engine/scene/scenes.h"
#include "engine/timing/delay.h"
#include "services/adverts/ad_service.h"
#include "services/adverts/retry_delay.h"
#include "services/settings.h"

namespace Quorvan {

REGISTER_COMPONENT(AdUnitManager, Component);

void AdUnitManager::OnCreate() {
    // A later copy destroys its whole object, along with whatever else sits on it, and leaves
    // instance pointing at the first.
    if (instance) {
        SetEnabled(false);
        Object().Destroy();
        return;
    }
    instance = this;
    Scenes::KeepAcrossScenes(Object());
    adUnitId = Settings::Get().adverts.rewardedUnitId;
    adUnitIds = Settings::Get().adverts.interstitialUnitId;
}

void AdUnitManager::OnStart() {
    InitializeRewardedAds();
    InitializeInterstitialAdses();
}

void AdUnitManager::InitializeRewardedAds() {
    // std::exchange sets the flag and returns its old value: the first call sees false and
    // subscribes, the second sees true and only loads. Adding the handlers twice could make one
    // failure schedule two retries.
    if (!std::exchange(rewardedSubscribed, true)) {
        RewardedCallbacks& on = AdService::Get().rewarded;
        on.loaded.Add(this, &AdUnitManager::OnRewardedAdLoadedEvent);
        on.loadFailed.Add(this, &AdUnitManager::OnRewardedAdLoadFailedEvent);
        on.displayed.Add(this, &AdUnitManager::OnRewardedAdDisplayedEvent);
        on.clicked.Add(this, &AdUnitManager::OnRewardedAdClickedEvent);
        on.revenuePaid.Add(this, &AdUnitManager::OnRewardedAdRevenuePaidEvent);
        on.hidden.Add(this, &AdUnitManager::OnRewardedAdHiddenEvent);
        on.displayFailed.Add(this, &AdUnitManager::OnRewardedAdFailedToDisplayEvent);
        on.rewardReceived.Add(this, &AdUnitManager::OnRewardedAdReceivedRewardEvent);
    }
    LoadRewardedAd();
}

void AdUnitManager::InitializeInterstitialAdses() {
    InterstitialCallbacks& on = AdService::Get().interstitial;
    on.loaded.Add(this, &AdUnitManager::OnInterstitialLoadedEvent);
    on.loadFailed.Add(this, &AdUnitManager::OnInterstitialLoadFailedEvent);
    on.displayed.Add(this, &AdUnitManager::OnInterstitialDisplayedEvent);
    on.clicked.Add(this, &AdUnitManager::OnInterstitialClickedEvent);
    on.hidden.Add(this, &AdUnitManager::OnInterstitialHiddenEvent);
    on.displayFailed.Add(this, &AdUnitManager::OnInterstitialAdFailedToDisplayEvent);
    LoadInterstitial();
}

void AdUnitManager::LoadRewardedAd() {
    AdService::Get().LoadRewardedAd(adUnitId);
}

void AdUnitManager::LoadInterstitial() {
    AdService::Get().LoadInterstitial(adUnitIds);
}

void AdUnitManager::OnRewardedAdLoadFailedEvent(const std::string&, const AdInfo&) {
    // Counts before use, so the first failure passes 1 and the third in a row passes 3. After a
    // successful load the next failure passes 1 again.
    Delay(this, AdRetryDelay(++retryAttempt), [this] { LoadRewardedAd(); });
}

void AdUnitManager::OnInterstitialLoadFailedEvent(const std::string&, const AdInfo&) {
    // Has a counter of its own, so failures of one kind do not slow the retries of the other.
    Delay(this, AdRetryDelay(++retryAttempts), [this] { LoadInterstitial(); });
}

}  // namespace Quorvan
