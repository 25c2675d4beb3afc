#include "data/wiring/DICharacterServiceInstaller.h"

#include "data/calls/templates/CallCharacterEvolve.h"
#include "platform/di/DiContainer.h"

namespace data::calls::templates {

void DICharacterServiceInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<CallCharacterEvolve>().AsTransient();
    container.Bind<CallCharacterEvolve::Factory>().AsSingle().NonLazy();
}

}  // namespace data::calls::templates
