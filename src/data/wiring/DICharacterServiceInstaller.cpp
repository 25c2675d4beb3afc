/*
 * Registers the evolve call and its factory with the container.
 */
#include "data/wiring/DICharacterServiceInstaller.h"

#include "data/calls/templates/CallCharacterEvolve.h"
#include "platform/di/DiContainer.h"

namespace data::wiring {

void DICharacterServiceInstaller::InstallBindings(platform::DiContainer& container) {
    // Transient, so no state is carried from one evolve request to the next; the factory below is
    // shared.
    container.Bind<calls::templates::CallCharacterEvolve>().AsTransient();
    container.Bind<calls::templates::CallCharacterEvolve::Factory>().AsSingle().NonLazy();
}

}  // namespace data::wiring
