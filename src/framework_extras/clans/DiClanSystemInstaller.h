#pragma once

#include "platform/di/Installer.h"

namespace framework_extras::clans {

// The clan feature's bindings that the JSON service needs: the clan-member creation converter, one
// instance as itself and as the service's creation converter, making plain ClanMember records.
class DiClanSystemInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace framework_extras::clans
