#pragma once

#include <functional>

#include "data/server/GeoIpResult.h"

namespace data::account {

// Sends the login and the registration for the start-up's login task.
class ICallUserController {
  public:
    using Completed = std::function<void()>;
    using Failed = std::function<void(int result, int errorCode)>;

    virtual ~ICallUserController() = default;
    virtual void Register(Completed actionRegisterCompleted, Failed actionRegisterFailed,
                          const server::GeoIpResult& geoData) = 0;
    virtual void Login(Completed actionLoginCompleted, Failed actionLoginFailed,
                       const server::GeoIpResult& geoData) = 0;
};

}  // namespace data::account
