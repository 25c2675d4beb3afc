/*
 * Registers the construction of the effects service as a single instance.
 */
#include "salon/rules/wiring/VfxModuleInstaller.h"

#include <memory>

#include "platform/di/DiContainer.h"
#include "platform/objects/GameObject.h"
#include "salon/rules/vfx/VfxService.h"

namespace salon::rules {

void VfxModuleInstaller::InstallBindings(platform::DiContainer& container) {
    using platform::DiContainer;
    // The parent is copied into the lambda at install time, so the method does not depend on the
    // installer, and later changes to poolsParent do not reach it.
    container.Bind<IVfxService>()
        .FromMethod([parent = poolsParent](DiContainer& c) {
            return std::make_shared<VfxService>(parent, c.Resolve<VfxSettings>(), c.handle());
        })
        .AsSingle();
}

}  // namespace salon::rules
