#pragma once

#include "core/mvc/PooledByTypeController.h"
#include "platform/di/Installer.h"
#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"

namespace core::mvc {

// Binds the scene's PooledByTypeController set on this installer.
class DIControllerInstaller : public platform::Component, public platform::Installer {
  public:
    platform::Ref<PooledByTypeController> pooledByTypeController;

    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace core::mvc
