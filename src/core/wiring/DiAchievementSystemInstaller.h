#pragma once

#include "platform/di/Installer.h"

namespace core {

// Binds the Android achievement system as a single instance to IAchievementSystem and itself, built from
// the bound IAchievementsContainer, the local IMessageBus and the platform's IAchievementsSdk; then the
// subclass binds its Android container. The iOS hooks exist for the other platform; InstallBindings calls
// neither.
class DiAchievementSystemInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;

  protected:
    virtual void InstallAndroidContainer(platform::DiContainer& container) = 0;
    virtual void InstalliOSContainer(platform::DiContainer& container) = 0;
    void InstalliOSystem(platform::DiContainer& container);
};

}  // namespace core
