/*
 * Creates a client's sub-controllers, dresses the client at spawn from newly generated requests
 * and reports its behaviour state from the state machine. Injection settles which factories are
 * used, initialization makes all five sub-controllers from them, and spawning binds the style
 * containers before any style is set. Disposal drops all five, so the accessors return null again.
 */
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

// Falls back to plain construction both when there is no usable factory and when the factory
// returns null, so the result is never null.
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
    // Factories bound in the container win. Otherwise a set is built around this container's
    // handle, and each sub-controller is injected as it is made.
    if (auto factories = container.TryResolve<ClientSubControllerFactories>())
        clientFactories_ = std::move(factories);
    else
        clientFactories_ = std::make_shared<const ClientSubControllerFactories>(
            ClientSubControllerFactories::Injecting(container.handle()));
}

std::optional<eStyleType> ClientController::CurrentRequestStyleType() const {
    const auto& request = requests_ ? requests_->CurrentRequest() : nullptr;
    if (!request || !request->Style()) return std::nullopt;
    return request->Style()->Type();
}

void ClientController::OnServingEmployeeDeactivated() {
    SendEvent(VeskoPeopleConstants::EMPLOYEE_DEACTIVATION_EVENT);
}

void ClientController::InitializeInternal() {
    VeskoPeopleController::InitializeInternal();
    const auto* factories = clientFactories_.get();
    // All five are made before the first Initialize call, so a sub-controller that reaches a
    // sibling through the client finds it in place. Make never returns null, which is why the
    // calls below need no checks.
    styles_ = Make(factories ? &factories->styles : nullptr, *this);
    requests_ = Make(factories ? &factories->requests : nullptr, *this);
    wallet_ = Make(factories ? &factories->wallet : nullptr, *this);
    gameplayNavigation_ = Make(factories ? &factories->gameplayNavigation : nullptr, *this);
    waiting_ = Make(factories ? &factories->waiting : nullptr, *this);
    requests_->Initialize();
    styles_->Initialize();
    wallet_->Initialize();
    gameplayNavigation_->Initialize();
    // Sets the same neutral factor that the waiting sub-controller's own Initialize would; 1
    // leaves the maximum wait time unscaled.
    waiting_->bonusTimeOut = 1;
}

void ClientController::DisposeInternal() {
    VeskoPeopleController::DisposeInternal();
    // The pointers are null until InitializeInternal has run and again after the resets below, so
    // these checks let disposal run in either state.
    if (requests_) requests_->Dispose();
    if (styles_) styles_->Dispose();
    if (wallet_) wallet_->Dispose();
    if (gameplayNavigation_) gameplayNavigation_->Dispose();
    styles_.reset();
    requests_.reset();
    wallet_.reset();
    gameplayNavigation_.reset();
    waiting_.reset();
}

void ClientController::SpawnInWorldInternal() {
    VeskoPeopleController::SpawnInWorldInternal();
    // Binding searches the view's instance in the scene, so it follows the base spawn, and it
    // precedes the styling that uses the containers.
    BindStyleContainers();
    SetStylesFromRequests();
}

void ClientController::BindStyleContainers() {
    const auto view = View();
    const auto* live = view.Get();
    const auto instance = live ? live->InstanceInScene() : platform::Ref<platform::GameObject>{};
    const auto* root = instance.Get();
    // Without a live instance nothing is bound, but the requests are still generated and the
    // styles still set afterwards.
    if (!root || !styles_) return;
    for (const auto& reference :
         root->GetComponentsInChildren<PeopleStyleBlueprintContainerReference>(true)) {
        if (const auto* container = reference.Get()) styles_->BindReference(*container);
    }
}

void ClientController::SetStylesFromRequests() {
    if (!requests_ || !styles_) return;
    requests_->GenerateRequests();
    const auto hair = requests_->GetHairRequest();
    const auto beard = requests_->GetBeardRequest();
    // Hair and beard share the requests' one colour; a default hair takes it too.
    auto color = eStyleColorType::Brown;
    if (hair && hair->Style()) {
        styles_->SpawnAsMessy(*hair->Style());
        styles_->SetStyleColor(eStyleType::Hair, hair->StyleColor());
        color = hair->StyleColor();
    }
    if (beard && beard->Style()) {
        styles_->SpawnAsMessy(*beard->Style());
        styles_->SetStyleColor(eStyleType::Beard, beard->StyleColor());
        // Replacing the hair's colour matters to nobody when both are requested, since then
        // neither default below is spawned. With only a beard request, the default hair takes the
        // beard's colour; with no request at all, both defaults stay Brown.
        color = beard->StyleColor();
    }
    if (!hair) {
        styles_->SpawnDefault(eStyleType::Hair);
        styles_->SetStyleColor(eStyleType::Hair, color);
    }
    if (!beard) {
        styles_->SpawnDefault(eStyleType::Beard);
        styles_->SetStyleColor(eStyleType::Beard, color);
    }
    styles_->ForceOverlapInteriors();
    styles_->RefreshMaterialsState();
}

std::string ClientController::State() const {
    const auto* fsm = Fsm();
    if (!fsm || !fsm->IsEnabled()) return "None";
    const std::string enabled = fsm->FsmEnabled();
    if (enabled == "Main") return "Selector";
    // A name without the suffix comes back whole, because find then gives npos and substr takes
    // everything up to the end.
    return enabled.substr(0, enabled.find(SUB_FSM_SUFFIX));
}

}  // namespace salon::rules
