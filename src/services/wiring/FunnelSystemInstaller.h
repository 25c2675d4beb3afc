#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"
#include "services/analytics/FunnelSettings.h"

namespace services::wiring {

// Binds the funnel settings and FunnelSystem (as IFunnelSystem and itself), both single.
class FunnelSystemInstaller : public platform::Cloneable<FunnelSystemInstaller>, public platform::Installer {
  public:
    std::shared_ptr<analytics::FunnelSettings> settings_;

    void InstallBindings(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "FunnelSystemInstaller";
    template <class V>
    void Describe(V& v) {
        v("_settings", settings_);
    }
};

}  // namespace services::wiring
