#pragma once

#include <string>

namespace Quorvan {

/// What differs between one publication of the game and another: `content/settings.yaml`, with the `--settings` file
/// laid over it. The two keys are secrets: never log or report them.
struct Settings {
    struct Adverts {
        std::string sdkKey;
        std::string bannerUnitId;
        std::string rewardedUnitId;
        std::string interstitialUnitId;
        bool fill = true;  ///< When false, every load fails.
    };
    struct Attribution {
        std::string apiKey;
    };
    struct Statistics {
        std::string url;  ///< Nothing is sent while it is empty.
    };
    /// Web addresses, or paths in the content folder.
    struct Pages {
        std::string privacyPolicy;
        std::string userAgreement;
        std::string services;
        std::string permissions;
        std::string personalInformation;
    };

    Adverts adverts;
    Attribution attribution;
    Statistics statistics;
    Pages pages;

    /// Throws `ContentError` for an unknown key or a value of the wrong type.
    static const Settings& Get();
};

}  // namespace Quorvan
