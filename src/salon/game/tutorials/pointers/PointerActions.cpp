/*
 * Lets a state machine point the player at things, with a hand on the screen or a marker in the
 * world. Each action finds its target by name, id or reference, then hands a position or object to
 * one of the two pointer services. The screen actions finish in OnEnter, while the world actions
 * pass a Finisher callback and stay open until the service's sequence ends. Failed lookups are
 * logged and finish the action, so the machine is not left waiting.
 */
#include "salon/game/tutorials/pointers/PointerActions.h"

#include "modules/zones/Primary/IZonesSystem.h"
#include "modules/zones/ZoneZoomPoint.h"
#include "platform/di/DiContainer.h"
#include "platform/fsm/ActionRegistry.h"
#include "platform/fsm/ParamVisitor.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "salon/game/tutorials/pointers/PointerServices.h"
#include "salon/rules/zones/VeskoZoneController.h"
#include "salon/rules/zones/views/VeskoZoneView.h"

namespace salon::game::tutorials::pointers {

namespace {

// Finishes the action from a sequence's end, once; nothing once the action is gone.
std::function<void()> Finisher(platform::fsm::Action& action) {
    // The weak pointer means a pending sequence does not keep the action alive, and the IsFinished
    // check drops a call that comes after the action has ended some other way.
    return [weak = std::weak_ptr<platform::fsm::Action>(action.shared_from_this())] {
        if (const auto live = weak.lock(); live && !live->IsFinished()) live->Finish();
    };
}

}  // namespace

void PointerAction::Inject(platform::DiContainer& container) {
    screenPointer_ = container.TryResolve<IScreenPointerService>();
    worldPointer_ = container.TryResolve<IWorldPointerService>();
}

void ShowScreenPointerOverElement::Describe(platform::fsm::ParamVisitor& v) {
    v("ElementName", ElementName);
    v("Offset", Offset);
}

void ShowScreenPointerOverElement::OnEnter() {
    Finish();
    const auto owner = Owner();
    auto* world = owner ? owner->GetWorld() : nullptr;
    const auto element = world ? world->Find(ElementName.Value()) : platform::Ref<platform::GameObject>();
    if (!element) {
        platform::Log::Error("Unable to find object with name " + ElementName.Value());
        return;
    }
    if (screenPointer_) screenPointer_->ShowScreenPointer(*element, Offset.Value());
}

void HideScreenPointer::OnEnter() {
    if (screenPointer_) screenPointer_->HideScreenPointer();
    Finish();
}

void ShowWorldPointerOverElement::Describe(platform::fsm::ParamVisitor& v) {
    v("SceneElement", SceneElement);
    v("Offset", Offset);
    v("AnimationName", AnimationName);
}

void ShowWorldPointerOverElement::OnEnter() {
    const auto element = SceneElement.Value();
    if (!element || !worldPointer_) {
        platform::Log::Error("#Tutorial# ShowWorldPointerOverElement has no scene element or pointer");
        Finish();
        return;
    }
    // The service may call the finisher before returning, when it has no pointer or no tweens, so
    // the action can already be finished when the animation is requested below.
    worldPointer_->ShowWorldPointer(element->transform().position() + Offset.Value(), Finisher(*this), 1.0f);
    // Held in a local because the string_view passed below refers to its characters.
    const std::string animation = AnimationName.Value();
    worldPointer_->PlayAnimation(animation.empty() ? DEFAULT_ANIMATION : std::string_view(animation));
}

void ShowWorldPointerOverZone::Describe(platform::fsm::ParamVisitor& v) {
    v("ZoneId", ZoneId);
    v("Offset", Offset);
    v("ScaleFactor", ScaleFactor);
}

void ShowWorldPointerOverZone::Inject(platform::DiContainer& container) {
    PointerAction::Inject(container);
    zonesSystem_ = container.TryResolve<modules::zones::Primary::IZonesSystem>();
}

void ShowWorldPointerOverZone::OnEnter() {
    const auto zone = std::dynamic_pointer_cast<rules::VeskoZoneController>(
        zonesSystem_ ? zonesSystem_->Find(ZoneId.Value()) : nullptr);
    const auto* view = zone ? dynamic_cast<const rules::VeskoZoneView*>(zone->View().Get()) : nullptr;
    if (!view || !worldPointer_) {
        platform::Log::Error("#Tutorial# ShowWorldPointerOverZone: " + ZoneId.Value() +
                             " is not a salon zone");
        Finish();
        return;
    }
    const auto* zoomPoint = view->hasZoomPoint ? view->zoomPoint.Get() : nullptr;
    // The offset is added to whichever position is chosen: a zone at (10, 0, 5) without a zoom
    // point and an offset of (0, 2, 0) puts the marker at (10, 2, 5).
    const auto at = zoomPoint ? zoomPoint->position() : view->gameObject()->transform().position();
    worldPointer_->ShowWorldPointer(at + Offset.Value(), Finisher(*this), ScaleFactor.Value());
}

void HideWorldPointer::OnEnter() {
    // No service means no sequence to call the finisher, so the action has to finish itself.
    if (!worldPointer_) {
        Finish();
        return;
    }
    worldPointer_->HideWorldPointer(Finisher(*this));
}

void RegisterPointerActions(platform::fsm::ActionRegistry& actions) {
    actions.Register<ShowScreenPointerOverElement>();
    actions.Register<HideScreenPointer>();
    actions.Register<ShowWorldPointerOverElement>();
    actions.Register<ShowWorldPointerOverZone>();
    actions.Register<HideWorldPointer>();
}

}  // namespace salon::game::tutorials::pointers
