#pragma once

/// What screens ask of the `AdService`, with the game's own units and placements filled in.
namespace Quorvan::Adverts {

/// Shows a rewarded advert if one is ready, and says whether it did. The caller grants its reward at once.
bool TryShowRewarded();
/// Asks for one without testing that it is ready.
void ShowRewarded();

/// Shows an interstitial advert if one is ready, and then turns the service's verbose logging on.
void TryShowInterstitial();

/// Also starts its auto-refresh.
void ShowBanner();
void HideBanner();

}  // namespace Quorvan::Adverts
