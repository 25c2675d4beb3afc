#pragma once

#include <string>
#include <string_view>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"

namespace platform::wiring {

// Binds the stand-ins of the outside services (analytics, attribution, consent, sign-in, achievements, the
// ad SDKs' set-up, store, ad network) as single instances under their interfaces and their own types, so
// tests and tools can read what they got.
class DIOutsideServicesInstaller : public Cloneable<DIOutsideServicesInstaller>, public Installer {
  public:
    void InstallBindings(DiContainer& container) override;
    static constexpr std::string_view kTypeName = "DIOutsideServicesInstaller";
};

}  // namespace platform::wiring
