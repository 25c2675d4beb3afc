#pragma once

#include <string>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"

namespace services::signin {

// Binds IAuthenticationSystem as one instance: the editor implementation in editor builds, the other
// mobile platform's on "IOS", the games-service one everywhere else.
class DIAuthenticationSystemInstaller : public platform::Cloneable<DIAuthenticationSystemInstaller>,
                                        public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
    [[nodiscard]] std::string TypeName() const override { return "DIAuthenticationSystemInstaller"; }

    // Editor settings of the editor implementation.
    bool forceEditorSocial = false;
};

}  // namespace services::signin
