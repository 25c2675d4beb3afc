/*
 * Binds the container handle set on the installer or, when none is set, the handle of the topmost
 * container reached through the parents.
 */
#include "core/kernel/DIProjectContextInstaller.h"

#include "platform/di/DiContainer.h"

namespace core::kernel {

void DIProjectContextInstaller::InstallBindings(platform::DiContainer& container) {
    auto context = mainProjectContext;
    if (!context) {
        platform::DiContainer* root = &container;
        while (root->Parent() != nullptr) root = root->Parent();
        context = root->Handle();
    }
    container.Bind<platform::DiContainer>().FromInstance(context);
}

}  // namespace core::kernel
