/*
 * Looks up the purchase systems in the container and, when the task starts, initializes those that
 * are present; an absent one does not keep the task from completing.
 */
#include "services/purchases/TaskInitNativeInApps.h"

#include "platform/di/DiContainer.h"
#include "services/purchases/IInAppSystem.h"
#include "services/purchases/IInGameSystem.h"
#include "services/purchases/INativeInAppSystem.h"
#include "services/purchases/ISalesSystem.h"

namespace services::purchases {

void TaskInitNativeInApps::Inject(platform::DiContainer& container) {
    Task::Inject(container);
    nativeInAppSystem = container.TryResolveRef<INativeInAppSystem>();
    inAppSystem = container.TryResolveRef<IInAppSystem>();
    salesSystem = container.TryResolve<ISalesSystem>();
    inGameSystem = container.TryResolve<IInGameSystem>();
}

void TaskInitNativeInApps::DoStart() {
    dontRunAgain = false;
    if (nativeInAppSystem) nativeInAppSystem->Initialize();
    // Each purchase system resets its state so a purchase may start.
    if (auto* const system = dynamic_cast<platform::IInitializable*>(inAppSystem.Get())) system->Initialize();
    // SalesSystem implements IInitializable beside ISalesSystem, hence the cast across. A null
    // pointer or an implementation without that interface yields null and is skipped.
    if (const auto system = std::dynamic_pointer_cast<platform::IInitializable>(salesSystem))
        system->Initialize();
    if (const auto system = std::dynamic_pointer_cast<platform::IInitializable>(inGameSystem))
        system->Initialize();
    // Reached in the same call whatever was initialized, so completion says nothing about the
    // store being ready.
    Complete();
}

}  // namespace services::purchases
