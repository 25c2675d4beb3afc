/*
 * Declares an installer component with one described field, the controller that InstallBindings
 * puts into the container.
 */
#pragma once

#include <string_view>

#include "core/mvc/PooledByTypeController.h"
#include "platform/di/Installer.h"
#include "platform/objects/Described.h"
#include "platform/objects/Ref.h"

namespace core::wiring {

// Binds the scene's PooledByTypeController set on this installer.
class DIControllerInstaller : public platform::Described<DIControllerInstaller>, public platform::Installer {
  public:
    static constexpr std::string_view kTypeName = "DIControllerInstaller";
    template <class V>
    void Describe(V& v) {
        v("pooledByTypeController", pooledByTypeController);
    }
    // Must refer to a controller before InstallBindings runs; with an empty reference the type
    // gets no binding from this installer.
    platform::Ref<mvc::PooledByTypeController> pooledByTypeController;

    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace core::wiring
