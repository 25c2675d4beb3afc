#pragma once

#include <string>
#include <string_view>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"

namespace core {

// Binds ISceneFinderService to a SceneFinderService over the engine's world, as a single instance.
class SceneFinderModuleInstaller : public platform::Cloneable<SceneFinderModuleInstaller>,
                                   public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "SceneFinderModuleInstaller";
};

}  // namespace core
