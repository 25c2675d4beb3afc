#pragma once

#include <string>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"

namespace data::calls::templates {

// Installer of the template character feature: binds the evolve call to itself (a new call per request)
// and its call factory, created with the container so the call factory knows it.
class DICharacterServiceInstaller : public platform::Cloneable<DICharacterServiceInstaller>,
                                    public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;

    [[nodiscard]] std::string TypeName() const override { return "DICharacterServiceInstaller"; }
};

}  // namespace data::calls::templates
