#pragma once

#include <string_view>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"

namespace salon::game::wiring {

// Binds the salon's side of the city module, all single instances: the city system, the city properties,
// the cities dictionary, the city-model factory (making VeskoCityModel), the controller factory, the event
// listener, the scene loader, the static-model lookup, the save loading, the unlock rules, the zones setup
// and the path-finding rebuild; and, when none is bound, the cities' task runner over the engine's routines.
class VeskoCityGameInstaller : public platform::Cloneable<VeskoCityGameInstaller>,
                               public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "VeskoCityGameInstaller";
};

}  // namespace salon::game::wiring
