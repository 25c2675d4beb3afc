#pragma once

#include <string>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"

namespace services::video {

// Registers the tracking-request call's factory (created at once) and binds IdfaSystem as one instance.
class IdfaInstaller : public platform::Cloneable<IdfaInstaller>, public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
    [[nodiscard]] std::string TypeName() const override { return "IdfaInstaller"; }
};

}  // namespace services::video
