#pragma once

#include <memory>
#include <string>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "services/video/AdNetworkSettings.h"

namespace services::video {

class VideoAdSystem;

// Binds the ad-network settings and the scene's VideoAdSystem, each as one instance.
class DIVideoAdInstaller : public platform::Cloneable<DIVideoAdInstaller>, public platform::Installer {
  public:
    std::shared_ptr<AdNetworkSettings> settings;
    platform::Ref<VideoAdSystem> videoAdSystem;

    void InstallBindings(platform::DiContainer& container) override;
    [[nodiscard]] std::string TypeName() const override { return "DIVideoAdInstaller"; }
};

}  // namespace services::video
