#pragma once

#include "platform/di/Installer.h"

namespace framework_extras::wiring {

// The clan feature: the clan and member factories, the clan-member creation converter the JSON service
// is built with (one instance as itself and as the service's creation converter, making plain ClanMember
// records), the clan registry, the clan system and the clan calls' factories.
class DiClanSystemInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace framework_extras::wiring
