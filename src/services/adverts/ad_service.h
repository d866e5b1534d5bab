#pragma once

#include <string>

#include "foundation/game.h"

namespace Quorvan {

inline const std::string kRewardedPlacement = "MY_REWARDED_PLACEMENT";
inline const std::string kInterstitialPlacement = "MY_INTER_PLACEMENT";

enum class BannerPosition { BottomCenter };

struct AdInfo {
    std::string adUnitId;
    std::string placement;
    std::string error;  ///< Set for the callbacks that report a failure.
};

/// Passes the advert's unit identifier first. Every subscriber of a kind hears of every unit of that kind.
using AdCallback = Multicast<const std::string&, const AdInfo&>;

struct BannerCallbacks {
    AdCallback loaded, loadFailed, clicked, revenuePaid, expanded, collapsed;
};

struct InterstitialCallbacks {
    AdCallback loaded, loadFailed, displayed, displayFailed, clicked, hidden;
};

struct RewardedCallbacks : InterstitialCallbacks {
    AdCallback revenuePaid, rewardReceived;
};

/// An advert network, as the game needs one. Callbacks come on the main thread, and never from inside the call that
/// caused them. The unit identifiers are in `Settings`.
class AdService {
public:
    Multicast<> initialized;
    BannerCallbacks banner;
    RewardedCallbacks rewarded;
    InterstitialCallbacks interstitial;

    virtual ~AdService() = default;

    /// The provider that the game is built with.
    static AdService& Get();

    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void InitializeSdk() = 0;
    virtual void SetVerboseLogging(bool enabled) = 0;

    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                         const std::string& value) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void StartBannerAutoRefresh(const std::string& adUnitId) = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) = 0;
    /// An advert that is not ready reports `displayFailed`.
    virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = {}) = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) = 0;
    virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement = {}) = 0;
};

}  // namespace Quorvan
