#pragma once

#include <string>
#include <string_view>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"

namespace salon::game {

// What the server layer needs from the device and the framework, each one instance: the HTTP client (a
// tickable, polled by the container every frame), the machine's device identity, the JSON service with the
// clan feature's creation converter, the account layer's sign-in over the platform's authentication system,
// and the static and dynamic game data.
class DIGameServicesInstaller : public platform::Cloneable<DIGameServicesInstaller>,
                                public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "DIGameServicesInstaller";
};

}  // namespace salon::game
