#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "foundation/game.h"
#include "services/analytics/events.h"
#include "services/host_bridge.h"

namespace Quorvan {

/// The one way to the platform that hosts the game: every analytics record goes through it. The adverts that players
/// see do not; those are `AdService`'s.
class SDKControl : public Component {
public:
    using ResultCallback = std::function<void(bool)>;

    std::unique_ptr<SDKs::IBaseSDK> baseSDK;
    bool isPlayerGetInGame = false;

    /// Made at first use, on an object named "SDKControl" that outlives scenes.
    static SDKControl& Instance();
    /// The rewarded advert unit, as analytics records name it.
    static std::string GetAdPositionRit_id();

    void DoStatistics(const std::string& eventName, Evt_Base& _obj);

    /// `callBack` waits for the host's answer, in place of any that was waiting.
    void ShowAd(const std::string& _str, ResultCallback callBack, const std::any& _obj = {});
    void HideAd(SDKs::AdType adType);
    void DoVibration(int time);
    void DoShare(const std::string& msgs);
    /// `callBack` waits for the host's answer, in place of any that was waiting.
    void DoPay(const std::string& payId, ResultCallback callBack);

    // What a host calls. "true", in any letter case, is success.
    void OnAdCallBack(const std::string& isSuccess);
    void OnPayCallBack(const std::string& isSuccess);
    void SetPlayerGetInGameTrue();

private:
    void OnCreate() override;

    static inline Handle<SDKControl> sInstance;

    ResultCallback adCallBack;
    ResultCallback payCallBack;
};

}  // namespace Quorvan
