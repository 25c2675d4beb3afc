/*
 * Implements cut-scene actors on top of the salon people. An actor picks its visual by the suffix
 * from GetVisualSuffix: a plain actor uses its dialog character's name, a client actor a generated
 * one. A client actor also owns a styles sub-controller, created on initialize, bound to the scene
 * objects on spawn and dropped on dispose. Inject has to come before initialize, which uses the
 * stored handle.
 */
#include "salon/rules/actors/ActorController.h"

#include "platform/di/DiContainer.h"
#include "platform/objects/GameObject.h"
#include "salon/rules/people/PeopleStyleBlueprintContainerReference.h"
#include "salon/rules/people/PeopleStylesSubController.h"
#include "salon/rules/people/VeskoPeopleView.h"
#include "salon/rules/styles/StyleController.h"
#include "salon/rules/utilities/StringExtensions.h"

namespace salon::rules {

// The parameter type matters: actorModel() casts the base model down without a check, which holds
// because an ActorModel is what goes in here.
ActorController::ActorController(std::unique_ptr<ActorModel> model, Services services)
    : VeskoPeopleController(std::move(model), std::move(services)) {}

// The argument of JsonEnumNames just selects the overload for the enum. A name missing from that
// table ends in the fallback, "none".
std::string ActorController::GetVisualSuffix() {
    for (const auto& [member, name] : JsonEnumNames(eDialogCharacterType{})) {
        if (member == actorModel().ActorName()) return StringExtensions::ToStringLower(name);
    }
    return StringExtensions::ToStringLower("NONE");
}

ClientActorController::ClientActorController(std::unique_ptr<ClientActorModel> model, Services services)
    : ActorController(std::move(model), std::move(services)) {}

ClientActorController::~ClientActorController() = default;

void ClientActorController::Inject(platform::DiContainer& container) {
    ActorController::Inject(container);
    injector_ = container.handle();
}

std::string ClientActorController::RandomVisualSuffix() { return FormatVisualSuffix(GenerateRandomVisual()); }

// Disposing first makes a repeated initialize replace the old styles instead of leaving them
// active. Injection precedes Initialize so the sub-controller can use its services there; if the
// container is gone, it is initialized without them.
void ClientActorController::InitializeInternal() {
    ActorController::InitializeInternal();
    if (styles_) styles_->Dispose();
    styles_ = std::make_shared<PeopleStylesSubController>(*this);
    if (const auto container = injector_.Get()) container->Inject(styles_);
    styles_->Initialize();
}

void ClientActorController::DisposeInternal() {
    ActorController::DisposeInternal();
    if (styles_) styles_->Dispose();
    styles_.reset();
}

// The base step runs first, since the view's scene instance is looked up right after it. Without
// an instance or styles nothing is bound.
void ClientActorController::SpawnInWorldInternal() {
    ActorController::SpawnInWorldInternal();
    const auto view = View();
    const auto* live = view.Get();
    const auto instance = live ? live->InstanceInScene() : platform::Ref<platform::GameObject>{};
    const auto* root = instance.Get();
    if (!root || !styles_) return;
    for (const auto& reference :
         root->GetComponentsInChildren<PeopleStyleBlueprintContainerReference>(true)) {
        if (const auto* container = reference.Get()) styles_->BindReference(*container);
    }
}

// Hair selects the hair members; a different type falls to the beard ones. The style is spawned
// before it is coloured, and the interior overlap and material refresh follow, so they work on the
// final style and colour.
void ClientActorController::SpawnStyle(eStyleType type, bool tidy) {
    auto& model = clientActorModel();
    const auto& style = type == eStyleType::Hair ? model.HairStyle : model.BeardStyle;
    if (!style || !styles_) return;
    if (tidy)
        styles_->SpawnAsTidy(*style);
    else
        styles_->SpawnAsMessy(*style);
    styles_->SetStyleColor(type, type == eStyleType::Hair ? model.HairColor : model.BeardColor);
    styles_->ForceOverlapInteriors();
    styles_->RefreshMaterialsState();
}

}  // namespace salon::rules
