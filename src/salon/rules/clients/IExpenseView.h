#pragma once

#include <memory>

#include "platform/objects/Ref.h"
#include "platform/values/Vector.h"
#include "salon/rules/clients/Expense.h"

namespace platform {
class GameObject;
}

namespace salon::rules {

class IExpenseView;

class IExpenseViewListener {
  public:
    virtual ~IExpenseViewListener() = default;
    // The widget's animation has ended.
    virtual void OnViewHide(IExpenseView& view) = 0;
};

// A floating amount over a person.
class IExpenseView {
  public:
    virtual ~IExpenseView() = default;
    [[nodiscard]] virtual platform::Vector3 Position() const = 0;
    virtual void SetPosition(platform::Vector3 position) = 0;
    virtual void Initialize(std::weak_ptr<IExpenseViewListener> listener, eExpenseCurrency currency,
                            eExpenseMode mode, int amount,
                            platform::Ref<platform::GameObject> refTransform) = 0;
    virtual void Show() = 0;
    virtual void Dispose() = 0;
};

class IExpenseViewPool {
  public:
    virtual ~IExpenseViewPool() = default;
    virtual platform::Ref<IExpenseView> Spawn() = 0;
    // Back to the pool when it is one of the pool's widgets; otherwise nothing.
    virtual void Despawn(const platform::Ref<IExpenseView>& view) = 0;
};

}  // namespace salon::rules
