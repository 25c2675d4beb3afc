/*
 * Serves one process-wide weak slot; Container gives a shared pointer that is empty once the
 * stored container is gone.
 */
#include "core/kernel/InjectionSystem.h"

#include "platform/di/DiContainer.h"
#include "platform/objects/Scene.h"

namespace core::kernel {

// The function-local static is built on first use, so callers do not depend on static
// initialisation order.
std::weak_ptr<platform::DiContainer>& InjectionSystem::Slot() {
    static std::weak_ptr<platform::DiContainer> container;
    return container;
}

void InjectionSystem::UpdateContext(const std::shared_ptr<platform::Scene>& context) {
    Slot() = context ? context->container() : nullptr;
}

std::shared_ptr<platform::DiContainer> InjectionSystem::Container() { return Slot().lock(); }

void InjectionSystem::SetContainer(const std::shared_ptr<platform::DiContainer>& container) {
    Slot() = container;
}

}  // namespace core::kernel
