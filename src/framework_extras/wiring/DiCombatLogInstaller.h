#pragma once

#include <string_view>

#include "platform/di/Factory.h"
#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"

namespace framework_extras::systems {
class ICombatLogEntry;
}  // namespace framework_extras::systems

namespace framework_extras::wiring {

using CombatLogEntryFactory = platform::Factory<systems::ICombatLogEntry()>;

// Binds the combat log: its registry, the entry factory, the system and the refresh call's factory.
class DiCombatLogInstaller : public platform::Cloneable<DiCombatLogInstaller>, public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;

    static constexpr std::string_view kTypeName = "DiCombatLogInstaller";
    template <class V>
    void Describe(V&) {}
};

}  // namespace framework_extras::wiring
