/*
 * Lets people join, leave and walk to the reception of their own work area, and tests whether
 * reception is open. Nearly all steps go through ReceptionOfPerson, which maps the work area to a
 * reception controller; the open checks read the service directly. Joining is a condition whose
 * result tells the graph whether the person got into the queue. Leaving uses the same queue
 * listener as joining, so the two calls refer to the same queue member.
 */
#include "salon/game/people/actions/QueueActions.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "salon/game/people/actions/PersonAction.h"
#include "salon/game/people/fsm/PersonEvents.h"
#include "salon/game/time/ReceptionControllerQueue.h"
#include "salon/game/time/ReceptionService.h"
#include "salon/rules/people/PeopleQueueSubController.h"
#include "salon/rules/people/PeopleZoneAssociatedSubController.h"
#include "salon/rules/people/VeskoPeopleController.h"
#include "salon/rules/reception/ReceptionController.h"

namespace salon::game::people::actions {

// Null covers no service, no entry for the work area, and an entry that is not a
// ReceptionControllerQueue. The area is searched with find, so asking for an unknown one does not
// add it to the map.
std::shared_ptr<rules::ReceptionController> ReceptionOfPerson(const time::ReceptionService* reception,
                                                              const rules::VeskoPeopleController& person) {
    if (!reception) return nullptr;
    const auto it = reception->ReceptionByAreas.find(person.veskoModel().WorkArea);
    if (it == reception->ReceptionByAreas.end()) return nullptr;
    const auto* queue = dynamic_cast<const time::ReceptionControllerQueue*>(it->second.get());
    return queue ? queue->Controller() : nullptr;
}

namespace {

// The person, or none after the error line.
std::shared_ptr<rules::VeskoPeopleController> PersonOrReport(const fsm::FlowPeopleControllerAction& action) {
    auto person = action.PeopleController();
    if (!person) fsm::ReportNoPerson(action, "person");
    return person;
}

// The entry counts only when the view's hasEntryPoint flag is set, while the exit below depends on
// its reference alone.
platform::GameObject* EntryOf(const rules::ReceptionController& reception) {
    const auto* view = reception.ReceptionView().Get();
    return view && view->hasEntryPoint ? view->entryPoint.Get() : nullptr;
}

platform::GameObject* ExitOf(const rules::ReceptionController& reception) {
    const auto* view = reception.ReceptionView().Get();
    return view ? view->exitPoint.Get() : nullptr;
}

}  // namespace

// Picks the queue through QueueOf, so the derived types share one joining sequence. A missing
// reception, queue or queue part gives false before anything about the person has changed.
bool EnterReceptionQueueBase::Condition() {
    const auto person = PeopleController();
    const auto reception = ReceptionOfPerson(reception_.get(), *person);
    auto* queue = reception ? QueueOf(*reception) : nullptr;
    // A reception whose view has no such queue has nothing to bind to.
    if (!queue || !queue->HasQueue() || !person->Queue()) return false;
    BeforeJoining(*person, reception);
    // The person is bound to the queue before trying to enter it, so the binding is already in
    // place while the enqueue call runs. The result of that call becomes the result of the
    // condition.
    person->Queue()->AssignQueue(queue->queueController);
    return queue->TryToEnqueue(person->QueueListener());
}

rules::ZoneQueueSubController* EnterReceptionQueue::QueueOf(
    const rules::ReceptionController& reception) const {
    return reception.Queue();
}

// The reception becomes the person's associated zone, so later steps that work on the associated
// zone act on the reception. This happens before the enqueue attempt.
void EnterReceptionQueue::BeforeJoining(rules::VeskoPeopleController& person,
                                        const std::shared_ptr<rules::ReceptionController>& reception) {
    if (person.ZoneAssociated()) person.ZoneAssociated()->AssociateZone(reception);
}

rules::ZoneQueueSubController* EnterClientPayQueue::QueueOf(
    const rules::ReceptionController& reception) const {
    return reception.ClientPayQueue();
}

rules::ZoneQueueSubController* EnterEmployeePayQueue::QueueOf(
    const rules::ReceptionController& reception) const {
    return reception.EmployeePayQueue();
}

void ExitReceptionQueue::OnEnter() {
    // Finishing first means that the early returns below cannot leave the action running.
    Finish();
    const auto person = PersonOrReport(*this);
    if (!person) return;
    const auto reception = ReceptionOfPerson(reception_.get(), *person);
    if (!reception || !reception->Queue()) {
        platform::Log::Error("#People# ExitReceptionQueue: people " + std::to_string(person->Id()) +
                             " has no reception in its work area");
        return;
    }
    // Only the main reception queue is left here; the two pay queues are not touched.
    reception->Queue()->TryToRemove(person->QueueListener());
}

void GoToReceptionEntry::OnEnter() {
    const auto person = PersonOrReport(*this);
    const auto reception = person ? ReceptionOfPerson(reception_.get(), *person) : nullptr;
    // A null person gives a null reception and thus a null entry, so the person is dereferenced
    // only when present. A missing entry is passed over without a log line, and the action does
    // not finish in any case.
    if (const auto* entry = reception ? EntryOf(*reception) : nullptr)
        WalkTo(*person, entry->transform().position());
}

void GoToReceptionExit::OnEnter() {
    const auto person = PersonOrReport(*this);
    if (!person) return;
    const auto reception = ReceptionOfPerson(reception_.get(), *person);
    const auto* exit = reception ? ExitOf(*reception) : nullptr;
    if (!exit) {
        platform::Log::Error("#People# GoToReceptionExit: people " + std::to_string(person->Id()) +
                             " has no reception exit in its work area");
        return;
    }
    // Starts the walk without finishing, as do the two early returns above.
    WalkTo(*person, exit->transform().position());
}

// A missing reception service counts as closed here, whereas the per-frame check below sends no
// closed event without one.
bool IsZezuviderOpen::Condition() { return reception_ && reception_->IsOpen; }

void CheckReceptionIsOpen::Describe(platform::fsm::ParamVisitor& v) {
    v("onReceptionClosedEvent", onReceptionClosedEvent);
}

void CheckReceptionIsOpen::OnUpdate() {
    // Sent on each update while reception is closed, not just at the moment of closing: three
    // updates in this state send three events unless the machine leaves it first.
    if (reception_ && !reception_->IsOpen) SendToPerson(onReceptionClosedEvent);
}

}  // namespace salon::game::people::actions
