/*
 * Binds the asset itself, not a copy; a default-made record stands in for a missing one, so
 * readers get an object.
 */
#include "salon/game/wiring/VeskoVisualSettingsInstaller.h"

#include "platform/di/DiContainer.h"

namespace salon::game {

void VeskoVisualSettingsInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<VeskoVisualSettings>().FromInstance(settings ? settings
                                                                : std::make_shared<VeskoVisualSettings>());
}

}  // namespace salon::game
