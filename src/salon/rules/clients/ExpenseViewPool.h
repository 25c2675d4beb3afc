/*
 * Wraps a typed widget pool behind the interface the wallet uses, so the wallet does not depend on
 * the concrete widget class.
 */
#pragma once

#include "core/pools/InternalPool.h"
#include "platform/di/ContainerHandle.h"
#include "salon/rules/clients/ClientExpenseView.h"

namespace salon::rules {

// The amount widgets: five prewarmed under one container, grown on demand.
class ExpenseViewPool : public IExpenseViewPool {
  public:
    // Only the starting size: a sixth widget in use at once makes the pool grow.
    static constexpr int kInitialPoolSize = 5;

    ExpenseViewPool(platform::Ref<platform::GameObject> poolContainer,
                    platform::Ref<ClientExpenseView> expenseBlueprint, platform::ContainerHandle container);

    platform::Ref<IExpenseView> Spawn() override;
    void Despawn(const platform::Ref<IExpenseView>& view) override;
    [[nodiscard]] int PoolSize() const { return pool_.Size(); }

  private:
    core::pools::InternalPool<ClientExpenseView> pool_;
};

}  // namespace salon::rules
