/*
 * Records the calls made through the ad network interface and leaves the events to be raised by
 * hand. The two sides are joined by little state: the availability flag, which can be set directly
 * or through a Raise method, and the handler table, which the subscriptions reach by weak pointer.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/outside/IAdNetworkSdk.h"
#include "platform/outside/SdkCallLog.h"

namespace platform::outside {

// A stand-in ad network driven by the test: it records every call and raises the events the test asks
// for to every subscribed handler set.
class ScriptedAdNetworkSdk final : public IAdNetworkSdk {
  public:
    Subscription Subscribe(Handlers handlers) override;
    void Init(const std::string& applicationKey) override { log.Add("Init", {{"key", applicationKey}}); }
    void SetUserId(const std::string& userId) override { log.Add("SetUserId", {{"id", userId}}); }
    [[nodiscard]] bool IsRewardedVideoAvailable() const override { return videoAvailable; }
    // Only logs, even when no video is available; opened, rewarded and closed follow when the
    // matching Raise methods are called.
    void ShowRewardedVideo() override { log.Add("ShowRewardedVideo"); }
    void SetClientSideCallbacks(bool enabled) override {
        log.Add("SetClientSideCallbacks", {{"on", Flag(enabled)}});
    }
    void ShouldTrackNetworkState(bool enabled) override {
        log.Add("ShouldTrackNetworkState", {{"on", Flag(enabled)}});
    }
    void SetAdaptersDebug(bool enabled) override { log.Add("SetAdaptersDebug", {{"on", Flag(enabled)}}); }
    void ValidateIntegration() override { log.Add("ValidateIntegration"); }
    void OnApplicationPause(bool paused) override {
        log.Add("OnApplicationPause", {{"paused", Flag(paused)}});
    }

    // --- script ---
    bool videoAvailable = false;
    SdkCallLog log;
    [[nodiscard]] int HandlerCount() const { return static_cast<int>(handlers_->size()); }

    void RaiseAvailable();
    void RaiseUnavailable();
    void RaiseOpened();
    void RaiseRewarded(const std::string& placement = "DefaultRewardedVideo");
    void RaiseClosed();
    void RaiseShowFailed(int errorCode);
    void RaiseImpression(const AdImpressionData& impression);

  private:
    static const char* Flag(bool on) { return on ? "true" : "false"; }
    // Defined in the .cpp, which is enough because its callers, the Raise methods, are defined
    // there too.
    template <class F>
    void Each(F f);

    // Ids only grow, so a late unsubscribe cannot remove a newer handler set, and the ordered map
    // delivers in subscription order.
    std::uint64_t nextId_ = 1;
    std::shared_ptr<std::map<std::uint64_t, Handlers>> handlers_ =
        std::make_shared<std::map<std::uint64_t, Handlers>>();
};

}  // namespace platform::outside
