/*
 * Writes each set-up, start, user, currency and event call to one log as a name with text
 * arguments, so the order of calls across operations can be checked. The callbacks and the
 * attribution id are plain public members: the first is filled by InitSdk, the second is set from
 * outside.
 */
#pragma once

#include "platform/outside/IAttributionSdk.h"
#include "platform/outside/SdkCallLog.h"

namespace platform::outside {

// Stand-in for the attribution library: records every call and answers the device id it is given.
class RecordingAttributionSdk final : public IAttributionSdk {
  public:
    void InitSdk(const std::string& appKey, const std::string& appId,
                 std::weak_ptr<IAttributionCallbacks> callbacks) override {
        // The parameter hides the member of the same name, hence this->. Being a weak pointer, it
        // does not keep the callbacks' owner alive and must be locked before use.
        this->callbacks = std::move(callbacks);
        log.Add("init", {{"appKey", appKey}, {"appId", appId}});
    }
    void EnableTcfDataCollection(bool enabled) override {
        log.Add("tcfDataCollection", {{"enabled", enabled ? "true" : "false"}});
    }
    void StartSdk() override { log.Add("start"); }
    void SetCustomerUserId(const std::string& userId) override {
        log.Add("customerUserId", {{"id", userId}});
    }
    void SetCurrencyCode(const std::string& currencyCode) override {
        log.Add("currencyCode", {{"code", currencyCode}});
    }
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) override {
        std::vector<std::pair<std::string, std::string>> args{{"name", name}};
        // The event's name comes first, then the values in the map's key order: values b=2 and a=1
        // give name, a, b.
        args.insert(args.end(), values.begin(), values.end());
        log.Add("event", std::move(args));
    }
    [[nodiscard]] std::string GetAttributionId() const override { return attributionId; }

    std::string attributionId;
    std::weak_ptr<IAttributionCallbacks> callbacks;
    SdkCallLog log;
};

}  // namespace platform::outside
