#pragma once

#include <functional>

#include "data/server/GeoIpResult.h"

namespace data::server {

// The player's country from a geo-IP service, answered from the stored copy when there is one.
class ICallGeoIp {
  public:
    using OnOk = std::function<void(const GeoIpResult&)>;
    using OnFail = std::function<void()>;

    virtual ~ICallGeoIp() = default;
    [[nodiscard]] virtual const GeoIpResult& geoData() const = 0;
    virtual void Localize(OnOk onOk, OnFail onFail) = 0;
};

}  // namespace data::server
