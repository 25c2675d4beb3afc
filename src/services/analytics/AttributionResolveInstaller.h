/*
 * Lets a scene supply its AttributionResolveSystem to the dependency container through a link to
 * the component.
 */
#pragma once

#include <string>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "services/analytics/AttributionResolveSystem.h"

namespace services::analytics {

// Binds the scene's AttributionResolveSystem as one instance of its own type.
class AttributionResolveInstaller : public platform::Cloneable<AttributionResolveInstaller>,
                                    public platform::Installer {
  public:
    // Filled from the "attributionSystem" key by the callback in ServicesComponents.cpp; empty
    // when that key is absent or null.
    platform::Ref<AttributionResolveSystem> attributionSystem;

    void InstallBindings(platform::DiContainer& container) override;
    [[nodiscard]] std::string TypeName() const override { return "AttributionResolveInstaller"; }
};

}  // namespace services::analytics
