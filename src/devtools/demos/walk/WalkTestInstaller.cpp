#include "devtools/demos/walk/WalkTestInstaller.h"

#include "modules/walk/UnitWalkSystem.h"
#include "platform/di/DiContainer.h"

namespace devtools::demos::walk {

void WalkTestInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<modules::walk::UnitWalkSystem>().AsSingle();
}

}  // namespace devtools::demos::walk
