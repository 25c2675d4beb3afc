#pragma once

#include <string_view>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "salon/rules/clients/ClientExpenseView.h"

namespace salon::game::wiring {

// Binds the clients feature: the clients system over the people-backed spawn service, the factories of
// the client's own sub-controllers and the pool of amount bubbles over the scene's template and container.
class ClientsGameInstaller : public platform::Cloneable<ClientsGameInstaller>, public platform::Installer {
  public:
    platform::Ref<platform::GameObject> expensesPoolContainer;
    platform::Ref<rules::ClientExpenseView> expenseViewBlueprint;

    void InstallBindings(platform::DiContainer& container) override;

    static constexpr std::string_view kTypeName = "ClientsGameInstaller";
    template <class V>
    void Describe(V& v) {
        v("expensesPoolContainer", expensesPoolContainer);
        v("expenseViewBlueprint", expenseViewBlueprint);
    }
};

}  // namespace salon::game::wiring
