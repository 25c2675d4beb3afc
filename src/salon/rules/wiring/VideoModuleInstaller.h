#pragma once

#include "platform/di/Installer.h"

namespace salon::rules {

// Binds IVideoService to one VideoService over the scene's rewarded-video system.
class VideoModuleInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace salon::rules
