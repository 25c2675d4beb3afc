#pragma once

#include "platform/di/Installer.h"

namespace data::wiring {

// Binds the static and the dynamic game data over the framework's own record types, each as itself and as
// its interface, one shared instance each, created when the container is finalised and registered with the
// JSON service so that replies holding them as live models populate them in place.
class DIGameDataInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace data::wiring
