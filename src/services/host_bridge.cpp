/*
 * Passes the game's platform requests on to static methods of the native host, called by name. A
 * missing host class turns a request into a no-op, while statistics go to the log and need no
 * host. The second bridge refuses what it cannot do by throwing.
 */
#include "services/host_bridge.h"

#include <charconv>
#include <stdexcept>

#include "engine/assets/json.h"
#include "engine/platform/service_log.h"

namespace SDKs {

DESCRIBE_ENUM(AdType, BANNER, VIDEO, SPLASH, INTERSTITIAL);

namespace {

// The whole text must be one number that fits an `int`: "12" gives 12, while "", "12a", " 12" and
// "+12" throw. Checking `stop` catches trailing characters, which `from_chars` alone accepts.
int ParsePayId(const std::string& payId) {
    int number = 0;
    const char* end = payId.data() + payId.size();
    const auto [stop, error] = std::from_chars(payId.data(), end, number);
    if (error != std::errc() || stop != end) throw std::invalid_argument("the pay id \"" + payId + "\" is no integer");
    return number;
}

[[noreturn]] void NotImplemented(const std::string& operation) {
    throw std::logic_error(operation + " is not implemented on this platform");
}

}  // namespace

AndroidSDK::AndroidSDK(std::shared_ptr<HostClass> control, std::shared_ptr<HostClass> device)
    : sdkControl(std::move(control)), sdkDevice(std::move(device)) {}

void AndroidSDK::ShowAd(AdType adType, const std::string& adId) {
    // The host receives the enumerator's name, such as "VIDEO", not its number.
    if (sdkControl) sdkControl->CallStatic("showAd", {engine::EnumName(adType), adId});
}

void AndroidSDK::HideAd(AdType adType) {
    if (sdkControl) sdkControl->CallStatic("hideAd", {engine::EnumName(adType)});
}

void AndroidSDK::DoStatistics(const std::string& eventName, const std::string& args) {
    // `args` is parsed again so that the log holds structured data and not a quoted string.
    engine::ServiceLog::Report("analytics", eventName, engine::ParseJson(args));
}

void AndroidSDK::DoVibration(int time) {
    // The only request that goes to the device class; the others use the control class.
    if (sdkDevice) sdkDevice->CallStatic("getVibrations", {time, true});
}

void AndroidSDK::DoShare(const std::string& msgs) {
    if (sdkControl) sdkControl->CallStatic("doShare", {msgs});
}

void AndroidSDK::DoPay(const std::string& payId) {
    const int number = ParsePayId(payId);
    if (sdkControl) sdkControl->CallStatic("doPay", {number});
}

void iOSSDk::ShowAd(AdType, const std::string&) {
    NotImplemented("ShowAd");
}

void iOSSDk::HideAd(AdType) {
    NotImplemented("HideAd");
}

void iOSSDk::DoVibration(int) {
    NotImplemented("DoVibration");
}

void iOSSDk::DoShare(const std::string&) {
    NotImplemented("DoShare");
}

void iOSSDk::DoPay(const std::string&) {
    NotImplemented("DoPay");
}

}  // namespace SDKs
