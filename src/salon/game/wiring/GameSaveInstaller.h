#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"

namespace data::save {
struct SaveSettings;
}

namespace salon::game {

// The game's save pipeline over its root record: the save settings, the record generator and the save
// service with its transports (SaveCoreInstaller of the salon's GamePersistentModel).
class GameSaveInstaller : public platform::Cloneable<GameSaveInstaller>, public platform::Installer {
  public:
    // From the scene's "settings" field; the defaults when none is given.
    std::shared_ptr<data::save::SaveSettings> settings;

    void InstallBindings(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "GameSaveInstaller";
    template <class V>
    void Describe(V& v) {
        v("settings", settings);
    }
};

}  // namespace salon::game
