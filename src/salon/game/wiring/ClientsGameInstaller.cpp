/*
 * Binds the clients feature as four single instances, each made by a lambda that pulls its
 * collaborators from the container when it runs. The clients system asks for the spawn service
 * that is bound after it, which works because the lookup sits inside the lambda and not in the
 * binding step.
 */
#include "salon/game/wiring/ClientsGameInstaller.h"

#include <memory>

#include "modules/people/Primary/IPeopleSystem.h"
#include "platform/di/DiContainer.h"
#include "salon/game/clients/ClientsSpawnService.h"
#include "salon/game/root/GameSystem.h"
#include "salon/rules/clients/ClientSubControllerFactories.h"
#include "salon/rules/clients/ClientsSystem.h"
#include "salon/rules/clients/ExpenseViewPool.h"

namespace salon::game::wiring {

void ClientsGameInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<rules::IClientsSystem>()
        .FromMethod([](platform::DiContainer& c) {
            return std::make_shared<rules::ClientsSystem>(
                c.TryResolve<rules::Secondary::IClientsSpawnService>());
        })
        .AsSingle();
    container.Bind<rules::Secondary::IClientsSpawnService>()
        .FromMethod([](platform::DiContainer& c) {
            return std::make_shared<clients::ClientsSpawnService>(
                c.TryResolve<modules::people::Primary::IPeopleSystem>(),
                root::GameSystem::GameplayRunningOf(c.TryResolve<root::GameSystem>()));
        })
        .AsSingle();
    container.Bind<rules::ClientSubControllerFactories>()
        .FromMethod([](platform::DiContainer& c) {
            // The factories get the container's handle and no owning pointer, since the container
            // holds this single itself and the two would otherwise keep each other alive.
            return std::make_shared<rules::ClientSubControllerFactories>(
                rules::ClientSubControllerFactories::Injecting(c.handle()));
        })
        .AsSingle();
    // Both scene references are copied into the lambda, so the pool can be built later without the
    // installer; changing the installer's fields after this point does not reach the pool.
    container.Bind<rules::IExpenseViewPool>()
        .FromMethod(
            [parent = expensesPoolContainer, blueprint = expenseViewBlueprint](platform::DiContainer& c) {
                return std::make_shared<rules::ExpenseViewPool>(parent, blueprint, c.handle());
            })
        .AsSingle();
}

}  // namespace salon::game::wiring
