/*
 * Prepares the advert service on creation and the banner on start, when the header's OnStart calls
 * InitializeBannerAds.
 */
#include "services/adverts/banner_ad.h"

#include "engine/scene/register_component.h"
#include "services/adverts/ad_service.h"
#include "services/settings.h"

namespace Quorvan {

REGISTER_COMPONENT(BannerAD, Component, bannerAdUnitId);

void BannerAD::OnCreate() {
    const Settings::Adverts& settings = Settings::Get().adverts;
    // A value already on the component wins. Adverts shows and hides the unit in the settings, so
    // a different one here creates a banner that those calls do not name.
    if (bannerAdUnitId.empty()) bannerAdUnitId = settings.bannerUnitId;

    AdService& service = AdService::Get();
    service.initialized.Add(this, &BannerAD::OnSdkInitializedEvent);
    // The key and the user id go in before InitializeSdk, so that initialisation has them.
    service.SetSdkKey(settings.sdkKey);
    service.SetUserId("USER_ID");
    service.InitializeSdk();
}

void BannerAD::InitializeBannerAds() {
    AdService& service = AdService::Get();
    service.CreateBanner(bannerAdUnitId, BannerPosition::BottomCenter);
    service.SetBannerExtraParameter(bannerAdUnitId, "adaptive_banner", "true");
    service.SetBannerBackgroundColor(bannerAdUnitId, Color::White());

    // Subscribing after CreateBanner misses nothing, since the service never calls back from
    // inside the call that caused it.
    service.banner.loaded.Add(this, &BannerAD::OnBannerAdLoadedEvent);
    service.banner.loadFailed.Add(this, &BannerAD::OnBannerAdLoadFailedEvent);
    service.banner.clicked.Add(this, &BannerAD::OnBannerAdClickedEvent);
    service.banner.revenuePaid.Add(this, &BannerAD::OnBannerAdRevenuePaidEvent);
    service.banner.expanded.Add(this, &BannerAD::OnBannerAdExpandedEvent);
    service.banner.collapsed.Add(this, &BannerAD::OnBannerAdCollapsedEvent);
}

}  // namespace Quorvan
