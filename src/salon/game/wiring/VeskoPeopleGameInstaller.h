#pragma once

#include "platform/di/Installer.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"

namespace salon::game::wiring {

// Binds the salon's side of the people module, all single instances: the views pool under the people
// pool container, the model and controller factories, the people records, the visual blueprints, the
// sub-machine loader factory, the salon person's sub-controller factories, the client spawner and the
// people save. The client-only factories (styles and gameplay navigation among them) are one record, bound
// by the clients installer.
class VeskoPeopleGameInstaller : public platform::Installer {
  public:
    // Set by the game scene installer just before it runs this installer.
    static inline platform::Ref<platform::GameObject> PeoplePoolContainer;

    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace salon::game::wiring
