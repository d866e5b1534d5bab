#pragma once

#include <string>

#include "foundation/game.h"

namespace Quorvan {

struct AdInfo;

/// Initialises the advert service and creates the banner. Showing the banner is left to the screens.
class BannerAD : public Component {
public:
    std::string bannerAdUnitId;  ///< Left empty, it takes the one in the settings.

    void InitializeBannerAds();

private:
    void OnCreate() override;
    void OnStart() override { InitializeBannerAds(); }

    void OnSdkInitializedEvent() {}
    void OnBannerAdLoadedEvent(const std::string&, const AdInfo&) {}
    void OnBannerAdLoadFailedEvent(const std::string&, const AdInfo&) {}
    void OnBannerAdClickedEvent(const std::string&, const AdInfo&) {}
    void OnBannerAdRevenuePaidEvent(const std::string&, const AdInfo&) {}
    void OnBannerAdExpandedEvent(const std::string&, const AdInfo&) {}
    void OnBannerAdCollapsedEvent(const std::string&, const AdInfo&) {}
};

}  // namespace Quorvan
