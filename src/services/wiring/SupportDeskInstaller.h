#pragma once

#include <string>
#include <string_view>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"

namespace services::wiring {

// Binds IHelpProviderService to SupportDeskProvider and IHelpSystem to SupportDeskSystem, both single and
// made when first asked for. The provider's settings asset is loaded then.
class SupportDeskInstaller : public platform::Cloneable<SupportDeskInstaller>, public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;

    static constexpr std::string_view kTypeName = "SupportDeskInstaller";
};

}  // namespace services::wiring
