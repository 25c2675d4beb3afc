/*
 * Hands out amount widgets through the general view interface and resets each one before it goes
 * back to the typed pool.
 */
#include "salon/rules/clients/ExpenseViewPool.h"

namespace salon::rules {

ExpenseViewPool::ExpenseViewPool(platform::Ref<platform::GameObject> poolContainer,
                                 platform::Ref<ClientExpenseView> expenseBlueprint,
                                 platform::ContainerHandle container)
    : pool_(std::move(expenseBlueprint), std::move(poolContainer), kInitialPoolSize, std::move(container)) {}

platform::Ref<IExpenseView> ExpenseViewPool::Spawn() { return pool_.Spawn(); }

void ExpenseViewPool::Despawn(const platform::Ref<IExpenseView>& view) {
    auto* widget = dynamic_cast<ClientExpenseView*>(view.Get());
    if (!widget) return;
    // Disposed before it is returned, so the pool never takes back a widget that is still set up.
    widget->Dispose();
    pool_.Despawn(platform::Ref<ClientExpenseView>(widget));
}

}  // namespace salon::rules
