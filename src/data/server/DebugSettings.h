#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/assertions/AssertionSystemSettings.h"
#include "data/server/WebCallJsonEngineSettings.h"
#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"

namespace data::server {

// The debug settings installer: binds its call-engine debug settings and its assertion-system settings,
// each as a single instance (defaults for one that is not set).
class DebugSettings : public platform::Cloneable<DebugSettings>, public platform::Installer {
  public:
    std::shared_ptr<WebCallJsonEngineSettings> webCallEngineSettings;
    std::shared_ptr<core::AssertionSystemSettings> assertionSystemSettings;

    void InstallBindings(platform::DiContainer& container) override;

    static constexpr std::string_view kTypeName = "DebugSettings";
    template <class V>
    void Describe(V& v) {
        v("webCallEngineSettings", webCallEngineSettings);
        v("assertionSystemSettings", assertionSystemSettings);
    }
};

}  // namespace data::server
