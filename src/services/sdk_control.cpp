/*
 * Forwards the game's service requests to a platform bridge and brings the answers back. Adverts
 * and payments each have one slot for a pending callback: the request fills it, and the matching
 * `On...CallBack` empties it with an answer given as text.
 */
#include "services/sdk_control.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "data/records/new_guide_items.h"
#include "engine/engine.h"
#include "engine/scene/register_component.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "screens/tutorial/new_guide_manager.h"
#include "services/settings.h"

namespace Quorvan {
namespace {

// Accepts "true" in any case and takes all other text as failure. The slot is emptied before the
// call, so the callback can start a new request without losing its own callback, and a repeated
// answer finds nothing to run.
void Answer(SDKControl::ResultCallback& pending, std::string isSuccess) {
    std::ranges::transform(isSuccess, isSuccess.begin(), [](unsigned char c) { return std::toupper(c); });
    if (const auto callback = std::exchange(pending, nullptr)) callback(isSuccess == "TRUE");
}

}  // namespace

REGISTER_COMPONENT(SDKControl, Component, OnAdCallBack, OnPayCallBack, SetPlayerGetInGameTrue);

SDKControl& SDKControl::Instance() {
    if (!sInstance) {
        // The first call may come while another world is current; the scope still places the
        // object in the main one.
        const World::Scope scope(Engine::Get().MainWorld());
        SceneObject& object = SceneObject::Create("SDKControl");
        Scenes::KeepAcrossScenes(object);
        sInstance = &object.Add<SDKControl>();
    }
    return *sInstance;
}

std::string SDKControl::GetAdPositionRit_id() {
    return Settings::Get().adverts.rewardedUnitId;
}

void SDKControl::OnCreate() {
    baseSDK = std::make_unique<SDKs::AndroidSDK>();
}

void SDKControl::DoStatistics(const std::string& eventName, Evt_Base& _obj) {
    if (!baseSDK) return;
    baseSDK->DoStatistics(eventName, _obj.Json());
    // Comes after `Json()`, since the record must still be intact when it is read. Without a
    // bridge neither runs.
    _obj.Dispose();
}

void SDKControl::ShowAd(const std::string&, ResultCallback callBack, const std::any&) {
    // Stored first, because the failure path on the next line answers through it. A new request
    // replaces a callback still waiting, which then never runs.
    adCallBack = std::move(callBack);
    if (!baseSDK) return OnAdCallBack("false");
    baseSDK->ShowAd(SDKs::AdType::INTERSTITIAL, GetAdPositionRit_id());
}

void SDKControl::HideAd(SDKs::AdType adType) {
    if (baseSDK) baseSDK->HideAd(adType);
}

void SDKControl::DoVibration(int time) {
    if (baseSDK) baseSDK->DoVibration(time);
}

void SDKControl::DoShare(const std::string& msgs) {
    if (baseSDK) baseSDK->DoShare(msgs);
}

void SDKControl::DoPay(const std::string& payId, ResultCallback callBack) {
    // Uses its own slot, so a payment and an advert can be pending together.
    payCallBack = std::move(callBack);
    if (!baseSDK) return OnPayCallBack("false");
    baseSDK->DoPay(payId);
}

void SDKControl::OnAdCallBack(const std::string& isSuccess) {
    Answer(adCallBack, isSuccess);
}

void SDKControl::OnPayCallBack(const std::string& isSuccess) {
    Answer(payCallBack, isSuccess);
}

void SDKControl::SetPlayerGetInGameTrue() {
    // Set before the guide point fires, so that whatever it triggers already sees the flag.
    isPlayerGetInGame = true;
    NewGuideItems::TryTriggerEvtPoint(GuidePoint::kEnteredGame);
}

}  // namespace Quorvan
