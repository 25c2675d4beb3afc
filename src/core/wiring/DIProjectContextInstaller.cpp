/*
 * Chooses a container handle and binds it without an id, leaving the installer's own field
 * unchanged.
 */
#include "core/wiring/DIProjectContextInstaller.h"

#include "platform/di/DiContainer.h"

namespace core::wiring {

void DIProjectContextInstaller::InstallBindings(platform::DiContainer& container) {
    auto context = mainProjectContext;
    if (!context) {
        context = container.handle();
        // Each step overwrites the last: from a scene container whose parent is the application
        // container, context ends as the application's handle. Without a parent it stays the
        // container's own.
        for (auto up = container.Parent(); up; up = up->Parent()) context = up->handle();
    }
    container.Bind<platform::ContainerHandle>().FromInstance(
        std::make_shared<platform::ContainerHandle>(context));
}

}  // namespace core::wiring
