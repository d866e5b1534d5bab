#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace SDKs {

enum class AdType { BANNER = 0, VIDEO = 1, SPLASH = 2, INTERSTITIAL = 3 };

/// A class of the native host, whose static methods are called by name.
class HostClass {
public:
    using Argument = std::variant<std::string, int, bool>;

    virtual ~HostClass() = default;
    virtual void CallStatic(const std::string& method, const std::vector<Argument>& arguments) = 0;
};

/// What the services facade can ask of the platform that hosts the game.
class IBaseSDK {
public:
    virtual ~IBaseSDK() = default;

    virtual void ShowAd(AdType adType, const std::string& adId) = 0;
    virtual void HideAd(AdType adType) = 0;
    /// `args` is the record's JSON.
    virtual void DoStatistics(const std::string& eventName, const std::string& args) = 0;
    virtual void DoVibration(int time) = 0;
    virtual void DoShare(const std::string& msgs) = 0;
    virtual void DoPay(const std::string& payId) = 0;
};

/// The bridge that the game always uses. The game binds no host classes to it, so its calls end here.
class AndroidSDK : public IBaseSDK {
public:
    AndroidSDK() = default;
    AndroidSDK(std::shared_ptr<HostClass> control, std::shared_ptr<HostClass> device);

    void ShowAd(AdType adType, const std::string& adId) override;
    void HideAd(AdType adType) override;
    /// Passes nothing to any host; only the `ServiceLog` hears of it.
    void DoStatistics(const std::string& eventName, const std::string& args) override;
    void DoVibration(int time) override;
    void DoShare(const std::string& msgs) override;
    /// Throws std::invalid_argument when the id is not a decimal integer, host or no host.
    void DoPay(const std::string& payId) override;

private:
    std::shared_ptr<HostClass> sdkControl;
    std::shared_ptr<HostClass> sdkDevice;
};

/// A bridge to a platform that offers none of these: statistics are dropped, and the rest throw std::logic_error.
class iOSSDk : public IBaseSDK {
public:
    void ShowAd(AdType adType, const std::string& adId) override;
    void HideAd(AdType adType) override;
    void DoStatistics(const std::string&, const std::string&) override {}
    void DoVibration(int time) override;
    void DoShare(const std::string& msgs) override;
    void DoPay(const std::string& payId) override;
};

}  // namespace SDKs
