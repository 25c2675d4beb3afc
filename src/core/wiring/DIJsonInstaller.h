#pragma once

#include "platform/di/Installer.h"

namespace core::wiring {

// Binds IJsonSystem to one JsonSystem, built with the container's IJsonCreationConverterBase (the clan
// member creation converter, bound by the clan installer, which must therefore be installed too).
class DIJsonInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace core::wiring
