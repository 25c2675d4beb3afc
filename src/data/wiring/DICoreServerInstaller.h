#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"

namespace data::server {
class CallGeoIp;
class CoreServerSettings;
}  // namespace data::server

namespace data::wiring {

// The whole server layer on the long-lived container, bound in a fixed order: settings, server clock,
// scheduler, call engine, call-event analytics, signer, downloader, call factory, the account call
// controller, every core call factory, the geo-IP lookup and the account record. It sits on the server
// object, which also carries the call engine and the downloader. Needs the bus, the JSON service, the
// analytics sink, the preferences, the HTTP client and the kernel and game settings from the container.
class DICoreServerInstaller : public platform::Cloneable<DICoreServerInstaller>, public platform::Installer {
  public:
    std::shared_ptr<server::CoreServerSettings> settings;
    platform::Ref<server::CallGeoIp> GeoIpEngine;
    bool BindUserModel = true;

    void InstallBindings(platform::DiContainer& container) override;

    static constexpr std::string_view kTypeName = "DICoreServerInstaller";
    template <class V>
    void Describe(V& v) {
        v("GeoIpEngine", GeoIpEngine);
        v("BindUserModel", BindUserModel);
    }

  private:
    // Every core call's factory; the calls are bound in two units of their own (DICoreServerAccountCalls.cpp
    // and DICoreServerGameCalls.cpp), each compiling the reading of its calls' replies.
    void BindCallFactories(platform::DiContainer& container);
    void BindAccountCallFactories(platform::DiContainer& container);
    void BindGameCallFactories(platform::DiContainer& container);
};

}  // namespace data::wiring
