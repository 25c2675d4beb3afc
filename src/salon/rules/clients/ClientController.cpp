#include "salon/rules/clients/ClientController.h"

#include "core/fsm/IFsm.h"
#include "platform/di/DiContainer.h"
#include "platform/objects/GameObject.h"
#include "salon/rules/clients/ClientWaitingSubController.h"
#include "salon/rules/clients/ClientWalletSubController.h"
#include "salon/rules/clients/PeopleRequestsSubController.h"
#include "salon/rules/people/PeopleGameplayNavigationSubController.h"
#include "salon/rules/people/PeopleStyleBlueprintContainerReference.h"
#include "salon/rules/people/PeopleStylesSubController.h"
#include "salon/rules/people/VeskoPeopleConstants.h"
#include "salon/rules/people/VeskoPeopleView.h"

namespace salon::rules {

namespace {

template <class T>
std::shared_ptr<T> Make(const ClientSubControllerFactories::Factory<T>* factory, ClientController& client) {
    if (factory && *factory) {
        if (auto made = (*factory)(client)) return made;
    }
    return std::make_shared<T>(client);
}

}  // namespace

ClientController::ClientController(std::unique_ptr<ClientModel> model, Services services)
    : VeskoPeopleController(std::move(model), std::move(services)) {}

ClientController::~ClientController() = default;

void ClientController::Inject(platform::DiContainer& container) {
    VeskoPeopleController::Inject(container);
    if (auto factories = container.TryResolve<ClientSubControllerFactories>())
        _clientFactories = std::move(factories);
    else
        _clientFactories = std::make_shared<const ClientSubControllerFactories>(
            ClientSubControllerFactories::Injecting(container.handle()));
}

std::optional<eStyleType> ClientController::CurrentRequestStyleType() const {
    const auto& request = _requests ? _requests->CurrentRequest() : nullptr;
    if (!request || !request->Style()) return std::nullopt;
    return request->Style()->Type();
}

void ClientController::OnServingEmployeeDeactivated() {
    SendEvent(VeskoPeopleConstants::EMPLOYEE_DEACTIVATION_EVENT);
}

void ClientController::InitializeInternal() {
    VeskoPeopleController::InitializeInternal();
    const auto* factories = _clientFactories.get();
    _styles = Make(factories ? &factories->styles : nullptr, *this);
    _requests = Make(factories ? &factories->requests : nullptr, *this);
    _wallet = Make(factories ? &factories->wallet : nullptr, *this);
    _gameplayNavigation = Make(factories ? &factories->gameplayNavigation : nullptr, *this);
    _waiting = Make(factories ? &factories->waiting : nullptr, *this);
    _requests->Initialize();
    _styles->Initialize();
    _wallet->Initialize();
    _gameplayNavigation->Initialize();
    _waiting->bonusTimeOut = 1;
}

void ClientController::DisposeInternal() {
    VeskoPeopleController::DisposeInternal();
    if (_requests) _requests->Dispose();
    if (_styles) _styles->Dispose();
    if (_wallet) _wallet->Dispose();
    if (_gameplayNavigation) _gameplayNavigation->Dispose();
    _styles.reset();
    _requests.reset();
    _wallet.reset();
    _gameplayNavigation.reset();
    _waiting.reset();
}

void ClientController::SpawnInWorldInternal() {
    VeskoPeopleController::SpawnInWorldInternal();
    BindStyleContainers();
    SetStylesFromRequests();
}

void ClientController::BindStyleContainers() {
    const auto view = View();
    const auto* live = view.Get();
    const auto instance = live ? live->InstanceInScene() : platform::Ref<platform::GameObject>{};
    const auto* root = instance.Get();
    if (!root || !_styles) return;
    for (const auto& reference :
         root->GetComponentsInChildren<PeopleStyleBlueprintContainerReference>(true)) {
        if (const auto* container = reference.Get()) _styles->BindReference(*container);
    }
}

void ClientController::SetStylesFromRequests() {
    if (!_requests || !_styles) return;
    _requests->GenerateRequests();
    const auto hair = _requests->GetHairRequest();
    const auto beard = _requests->GetBeardRequest();
    // Hair and beard share the requests' one colour; a default hair takes it too.
    auto color = eStyleColorType::Brown;
    if (hair && hair->Style()) {
        _styles->SpawnAsMessy(*hair->Style());
        _styles->SetStyleColor(eStyleType::Hair, hair->StyleColor());
        color = hair->StyleColor();
    }
    if (beard && beard->Style()) {
        _styles->SpawnAsMessy(*beard->Style());
        _styles->SetStyleColor(eStyleType::Beard, beard->StyleColor());
        color = beard->StyleColor();
    }
    if (!hair) {
        _styles->SpawnDefault(eStyleType::Hair);
        _styles->SetStyleColor(eStyleType::Hair, color);
    }
    if (!beard) {
        _styles->SpawnDefault(eStyleType::Beard);
        _styles->SetStyleColor(eStyleType::Beard, color);
    }
    _styles->ForceOverlapInteriors();
    _styles->RefreshMaterialsState();
}

std::string ClientController::State() const {
    const auto* fsm = Fsm();
    if (!fsm || !fsm->IsEnabled()) return "None";
    const std::string enabled = fsm->FsmEnabled();
    if (enabled == "Main") return "Selector";
    return enabled.substr(0, enabled.find(SUB_FSM_SUFFIX));
}

}  // namespace salon::rules
