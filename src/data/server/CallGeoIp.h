#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/server/ICallGeoIp.h"
#include "platform/objects/Described.h"
#include "platform/routines/Routine.h"

namespace platform {
class DiContainer;
class IHttpClient;
class IPreferences;
}  // namespace platform
namespace core::analytics_events {
class IAnalyticsProvider;
}
namespace core::json {
class IJsonSystem;
}

namespace data::server {

// Geo-IP lookup, a component on the server object. Localize answers at once from the reply stored under
// "geoip_data" when it reads, and refreshes that copy in the background; otherwise it waits for the live
// lookup (a GET of serviceHost + "json.gp").
class CallGeoIp : public platform::Described<CallGeoIp>, public ICallGeoIp {
  public:
    static constexpr const char* kPreferenceKey = "geoip_data";

    // The service's base address, ending in "/" (deployment configuration).
    std::string serviceHost;

    void Inject(platform::DiContainer& container);

    [[nodiscard]] const GeoIpResult& geoData() const override { return geoData_; }
    void Localize(OnOk onOk, OnFail onFail) override;

    static constexpr std::string_view kTypeName = "CallGeoIp";
    template <class V>
    void Describe(V& v) {
        v("serviceHost", serviceHost);
    }

  private:
    platform::Routine CheckIp(OnOk onOk, OnFail onFail);

    GeoIpResult geoData_;
    std::shared_ptr<core::analytics_events::IAnalyticsProvider> analyticsProvider_;
    std::shared_ptr<platform::IPreferences> preferences_;
    std::shared_ptr<const core::json::IJsonSystem> json_;
    std::shared_ptr<platform::IHttpClient> http_;
};

}  // namespace data::server
