#pragma once

#include <string>
#include <string_view>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"

namespace services::wiring {

// Binds IAuthenticationSystem as one instance: the editor implementation in editor builds, the other
// mobile platform's on "IOS", the games-service one everywhere else.
class DIAuthenticationSystemInstaller : public platform::Cloneable<DIAuthenticationSystemInstaller>,
                                        public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "DIAuthenticationSystemInstaller";
    template <class V>
    void Describe(V& v) {
        v("forceEditorSocial", forceEditorSocial);
    }

    // Editor settings of the editor implementation.
    bool forceEditorSocial = false;
};

}  // namespace services::wiring
