/*
 * Takes a person through the use of a zone slot: lock one, walk to it, stand in it, play its
 * animation, free it. The actions are linked by the slot locked on the person's slot
 * sub-controller, which LockedSlot() reads afresh. FindSlotInAssignedZone needs a zone associated
 * beforehand, and the later steps need the lock it takes. Without a lock they still let the graph
 * go on, except WaitForSlotToBeUsable, which keeps waiting.
 */
#include "salon/game/people/actions/SlotActions.h"

#include "modules/people/PeopleAnimationSubController.h"
#include "modules/zones/BaseSlotView.h"
#include "modules/zones/SlotController.h"
#include "platform/values/Random.h"
#include "salon/game/people/fsm/PersonEvents.h"
#include "salon/rules/people/PeopleSlotSubController.h"
#include "salon/rules/people/PeopleZoneAssociatedSubController.h"
#include "salon/rules/people/VeskoPeopleController.h"
#include "salon/rules/zones/VeskoZoneController.h"
#include "salon/rules/zones/views/VeskoSlotView.h"

namespace salon::game::people::actions {

namespace {

// Null both when the person has no slot sub-controller and when no slot is locked, so callers need
// a single test.
std::shared_ptr<modules::zones::SlotController> LockedSlot(const rules::VeskoPeopleController& person) {
    return person.Slot() ? person.Slot()->CurrentLockedSlot() : nullptr;
}

}  // namespace

void FindSlotInAssignedZone::Describe(platform::fsm::ParamVisitor& v) {
    v(platform::fsm::Required("typeToFind"), typeToFind);
    v("needToBeFree", needToBeFree);
    v("needsToCanStartUsing", needsToCanStartUsing);
    v("findSlotInChildren", findSlotInChildren);
    v("needsToHaveDependenciesReady", needsToHaveDependenciesReady);
    v("forbidZoneRepetition", forbidZoneRepetition);
    v("forbidSlotRepetition", forbidSlotRepetition);
    v("mustSlotOwnerZoneBeBuilt", mustSlotOwnerZoneBeBuilt);
}

void FindSlotInAssignedZone::Inject(platform::DiContainer& container) { random_ = SharedRandom(container); }

void FindSlotInAssignedZone::OnEnterWith(rules::VeskoPeopleController& person) {
    // Finished up front, so the early returns below complete the action and leave the person's
    // current lock untouched.
    Finish();
    const auto zone = person.ZoneAssociated() ? person.ZoneAssociated()->AssociatedZone() : nullptr;
    if (!zone || !person.Slot()) return;
    const int type = static_cast<int>(typeToFind);
    const bool free = needToBeFree.Value(), canStart = needsToCanStartUsing.Value(),
               ready = needsToHaveDependenciesReady.Value(), built = mustSlotOwnerZoneBeBuilt.Value();
    const std::string lastZone =
        forbidZoneRepetition.Value() ? person.ZoneAssociated()->LastAssociatedZoneId() : "";
    const bool noZoneRepeat = forbidZoneRepetition.Value(), noSlotRepeat = forbidSlotRepetition.Value();
    const std::string lastSlot = person.Slot()->LastSlotAssociated;
    // The type test always applies; the others only narrow the choice and are skipped when their
    // flag is off.
    const auto passes = [&](const modules::zones::SlotController& slot) {
        if (slot.Type() != type) return false;
        if (free && !slot.IsFree()) return false;
        if (canStart && !slot.CanStartUsing()) return false;
        if (ready && !slot.HasDependenciesReady()) return false;
        const auto owner = slot.OwnerZone();
        // A slot with no owner zone passes this repetition test but fails the
        // mustSlotOwnerZoneBeBuilt test below.
        if (noZoneRepeat && owner && owner->model()->id == lastZone) return false;
        if (noSlotRepeat && rules::PeopleSlotSubController::SlotCustomID(slot) == lastSlot) return false;
        if (built && !(owner && owner->IsBuilt())) return false;
        return true;
    };
    std::vector<std::shared_ptr<modules::zones::SlotController>> candidates;
    if (findSlotInChildren.Value())
        candidates = zone->FindSlotsInHierarchy(passes);
    else if (zone->Slots())
        candidates = zone->Slots()->FindSlots(passes);
    // Also reached when the zone has no slot collection of its own and child zones were not asked
    // for.
    if (candidates.empty()) return;
    // Without a random source the first candidate is taken; the empty check above keeps index 0
    // valid.
    const int pick = random_ ? random_->Range(0, static_cast<int>(candidates.size())) : 0;
    person.Slot()->LockSlot(candidates[static_cast<std::size_t>(pick)]);
}

void FreeSlot::OnEnterWith(rules::VeskoPeopleController& person) {
    if (person.Slot()) person.Slot()->FreeCurrentSlot();
    Finish();
}

void GoToAssignedSlot::OnEnterWith(rules::VeskoPeopleController& person) {
    const auto slot = LockedSlot(person);
    // A locked slot without a view gives no position to walk to, so it is treated like no slot and
    // the arrival event is sent at once.
    const auto* view = slot ? slot->View().Get() : nullptr;
    if (view)
        WalkTo(person, view->Position());
    else
        SendToPerson(NAVIGATION_COMPLETED);
}

void ReachSlot::OnEnterWith(rules::VeskoPeopleController& person) {
    if (const auto slot = LockedSlot(person)) {
        slot->OnPersonReachesSlot();
        // A slot that offers no place still records the arrival; only the teleport is left out.
        if (const auto place = SlotPlace(*slot)) Teleport(person, *place);
    }
    Finish();
}

void UseAssignedSlot::Inject(platform::DiContainer& container) { random_ = SharedRandom(container); }

void UseAssignedSlot::OnEnterWith(rules::VeskoPeopleController& person) {
    Finish();
    const auto slot = LockedSlot(person);
    if (!slot) return;
    if (const auto place = SlotPlace(*slot)) Teleport(person, *place);
    std::string animation;
    const auto* view = slot->View().Get();
    const auto* salonView = dynamic_cast<const rules::VeskoSlotView*>(view);
    // The random list takes precedence: with playRandomAnimation set and animationNames empty, the
    // else branch is not tried and nothing plays, even if animationName is filled.
    if (salonView && salonView->playRandomAnimation) {
        const auto& names = salonView->animationNames;
        if (!names.empty())
            animation = names[static_cast<std::size_t>(
                random_ ? random_->Range(0, static_cast<int>(names.size())) : 0)];
    } else if (const auto* marker = dynamic_cast<const modules::zones::BaseSlotView*>(view);
               marker && marker->hasAnimationAssociated) {
        animation = marker->animationName;
    }
    if (!animation.empty() && person.Animation()) person.Animation()->PlayAnimation(animation, {});
}

void WaitForSlotToBeUsable::Describe(platform::fsm::ParamVisitor& v) { v("onUsableEvent", onUsableEvent); }

void WaitForSlotToBeUsable::OnUpdate() {
    const auto person = PeopleController();
    const auto slot = person ? LockedSlot(*person) : nullptr;
    // The lock is looked up again each frame, so a slot locked after this state was entered is
    // noticed too.
    if (!slot || !slot->CanStartUsing()) return;
    // Finished before the event goes out, because handling it may already move the machine to
    // another state.
    Finish();
    if (onUsableEvent.IsSet()) SendEvent(onUsableEvent);
}

// The dereference relies on the conditional base calling Condition() only while it holds a living
// person.
bool HasSlotAssigned::Condition() { return LockedSlot(*PeopleController()) != nullptr; }

void CheckAssignedSlotType::Describe(platform::fsm::ParamVisitor& v) {
    FlowConditionalPeopleControllerAction::Describe(v);
    v(platform::fsm::Required("slotType"), slotType);
}

bool CheckAssignedSlotType::Condition() {
    const auto slot = LockedSlot(*PeopleController());
    return slot && slot->Type() == static_cast<int>(slotType);
}

}  // namespace salon::game::people::actions
