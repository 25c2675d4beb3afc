#pragma once

#include "platform/di/Installer.h"

namespace core {

// Binds one AssertionSystem to IAssertionSystem, its lifecycle interfaces and itself. It is built from
// the bound AssertionSystemSettings (defaults when none is bound) and IAnalyticsProvider.
class DiAssertionSystemInstaller : public platform::Installer {
  public:
    explicit DiAssertionSystemInstaller(bool isDevelopmentBuild = false)
        : isDevelopmentBuild_(isDevelopmentBuild) {}

    void InstallBindings(platform::DiContainer& container) override;

  private:
    bool isDevelopmentBuild_;
};

}  // namespace core
