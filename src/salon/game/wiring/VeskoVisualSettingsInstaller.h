#pragma once

#include <memory>
#include <string_view>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"
#include "salon/game/visuals/VeskoVisualSettings.h"

namespace salon::game {

// Binds the visual settings asset (empty settings without one) as a single instance.
class VeskoVisualSettingsInstaller : public platform::Cloneable<VeskoVisualSettingsInstaller>,
                                     public platform::Installer {
  public:
    std::shared_ptr<VeskoVisualSettings> settings;

    void InstallBindings(platform::DiContainer& container) override;

    static constexpr std::string_view kTypeName = "VeskoVisualSettingsInstaller";
    template <class V>
    void Describe(V& v) {
        v("settings", settings);
    }
};

}  // namespace salon::game
