/*
 * Declares an installer whose one scene field names an existing object, which InstallBindings then
 * hands to the container.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "services/analytics/AttributionResolveSystem.h"

namespace services::wiring {

// Binds the scene's AttributionResolveSystem as one instance of its own type.
class AttributionResolveInstaller : public platform::Cloneable<AttributionResolveInstaller>,
                                    public platform::Installer {
  public:
    // Filled through Describe. If it stays empty, InstallBindings logs an error and binds nothing,
    // so nothing is created in its place.
    platform::Ref<analytics::AttributionResolveSystem> attributionSystem;

    void InstallBindings(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "AttributionResolveInstaller";
    template <class V>
    void Describe(V& v) {
        v("attributionSystem", attributionSystem);
    }
};

}  // namespace services::wiring
