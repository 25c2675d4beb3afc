/*
 * State-machine actions that each work on one slot, found through the base class lookup on entry.
 * Some change the slot, by assigning, freeing, reaching or leaving it, and log when it is missing.
 * The others read from the slot or its view and report through stored variables or events,
 * treating a missing slot as a negative or empty answer.
 */
#include "modules/zones/actions/ZoneSlotActions.h"

#include "modules/zones/BaseSlotView.h"

namespace modules::zones::actions {

namespace {

void SendSlotEvent(const platform::fsm::Action& action, const platform::fsm::EventParam& event) {
    if (event.IsSet()) action.SendEvent(event);
}

}  // namespace

void ZoneGetLinkedSlotId::Describe(platform::fsm::ParamVisitor& v) {
    ZoneSlotAction::Describe(v);
    v("storeLinkedSlotId", storeLinkedSlotId);
    v("onLinkedSlotEvent", onLinkedSlotEvent);
    v("onNoLinkedSlotEvent", onNoLinkedSlotEvent);
}

// Follows the slot's view to the view it depends on, then asks the owner zone which slot has that
// view. If slot 2 depends on the view of slot 5 in the same zone, 5 is stored. A gap anywhere in
// the chain leads to the no-link event and leaves the variable untouched.
void ZoneGetLinkedSlotId::OnEnter() {
    Finish();
    const auto slot = FindSlot();
    const auto* view = slot ? slot->View().Get() : nullptr;
    const auto dependency = view ? view->SlotDependency() : platform::Ref<Secondary::ISlotView>();
    const auto zone = slot ? slot->OwnerZone() : nullptr;
    const auto* linkedView = dependency.Get();
    const auto linked = linkedView && zone && zone->Slots() ? zone->Slots()->FindSlot(*linkedView) : nullptr;
    if (!linked) {
        SendSlotEvent(*this, onNoLinkedSlotEvent);
        return;
    }
    storeLinkedSlotId.SetValue(linked->Id());
    SendSlotEvent(*this, onLinkedSlotEvent);
}

void ZoneAssignSlot::Describe(platform::fsm::ParamVisitor& v) {
    ZoneSlotAction::Describe(v);
    v(platform::fsm::Required("idToAssign"), idToAssign);
}

// When the zone exists but the slot does not, two errors are logged, one by the lookup and one
// here; a missing zone gives only this one.
void ZoneAssignSlot::OnEnter() {
    Finish();
    if (const auto slot = FindSlot())
        slot->Associate(idToAssign.Value());
    else
        LogMissing("Unable to assign slot");
}

void ZoneCanUseSlot::Describe(platform::fsm::ParamVisitor& v) {
    ZoneSlotAction::Describe(v);
    v("yesEvent", yesEvent);
    v("noEvent", noEvent);
}

void ZoneCanUseSlot::OnEnter() {
    Finish();
    const auto slot = FindSlot();
    // The condition groups as (slot && CanStartUsing()), so a missing slot answers no.
    SendSlotEvent(*this, slot && slot->CanStartUsing() ? yesEvent : noEvent);
}

void ZoneFreeSlot::OnEnter() {
    Finish();
    if (const auto slot = FindSlot())
        slot->Free();
    else
        LogMissing("Unable to free slot");
}

void ZoneGetSlotAnimation::Describe(platform::fsm::ParamVisitor& v) {
    ZoneSlotAction::Describe(v);
    v("storeAnimationName", storeAnimationName);
}

void ZoneGetSlotAnimation::OnEnter() {
    Finish();
    const auto slot = FindSlot();
    // The animation name is a field of BaseSlotView, not of the interface, hence the cast. With
    // another kind of view, or none, the variable keeps its old value and nothing is sent.
    if (const auto* view = slot ? dynamic_cast<const BaseSlotView*>(slot->View().Get()) : nullptr)
        storeAnimationName.SetValue(view->animationName);
}

void ZoneGetSlotAssociatedId::Describe(platform::fsm::ParamVisitor& v) {
    ZoneSlotAction::Describe(v);
    v("storeAssociatedId", storeAssociatedId);
    v("onAssociatedIdFoundEvent", onAssociatedIdFoundEvent);
    v("onNoAssociatedIdFoundEvent", onNoAssociatedIdFoundEvent);
}

void ZoneGetSlotAssociatedId::OnEnter() {
    Finish();
    const auto slot = FindSlot();
    // A free slot and a missing one send the same event, and the stored id is not cleared.
    if (!slot || slot->IsFree()) {
        SendSlotEvent(*this, onNoAssociatedIdFoundEvent);
        return;
    }
    storeAssociatedId.SetValue(slot->PersonId());
    SendSlotEvent(*this, onAssociatedIdFoundEvent);
}

void ZoneGetSlotWorldPoint::Describe(platform::fsm::ParamVisitor& v) {
    ZoneSlotAction::Describe(v);
    v("storeWorldPoint", storeWorldPoint);
    v("storeRotation", storeRotation);
}

void ZoneGetSlotWorldPoint::OnEnter() {
    Finish();
    const auto slot = FindSlot();
    // Without a slot or view both variables keep their earlier values, with no event to tell the
    // state machine.
    if (const auto* view = slot ? slot->View().Get() : nullptr) {
        storeWorldPoint.SetValue(view->Position());
        storeRotation.SetValue(view->Rotation());
    }
}

void ZoneLeaveSlot::OnEnter() {
    if (const auto slot = FindSlot()) {
        slot->OnPersonLeavesSlot();
        return;
    }
    LogMissing("Unable to leave slot");
    Finish();
}

void ZoneReachSlot::OnEnter() {
    Finish();
    if (const auto slot = FindSlot())
        slot->OnPersonReachesSlot();
    else
        LogMissing("Unable to reach slot");
}

}  // namespace modules::zones::actions
