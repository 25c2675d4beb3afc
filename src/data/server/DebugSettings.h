#pragma once

#include <memory>
#include <string>

#include "core/frameworks/AssertionSystemSettings.h"
#include "data/server/WebCallJsonEngineSettings.h"
#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"

namespace data::server {

// The debug settings installer: binds its call-engine debug settings and its assertion-system settings,
// each as a single instance (defaults for one that is not set).
class DebugSettings : public platform::Cloneable<DebugSettings>, public platform::Installer {
  public:
    std::shared_ptr<WebCallJsonEngineSettings> webCallEngineSettings;
    std::shared_ptr<core::frameworks::AssertionSystemSettings> assertionSystemSettings;

    void InstallBindings(platform::DiContainer& container) override;

    [[nodiscard]] std::string TypeName() const override { return "DebugSettings"; }
};

}  // namespace data::server
