/*
 * Takes a client through the reception: counting the visit, finding an attending place or a
 * waiting seat, joining the waiting queue, getting an employee and timing the job. The client's
 * WorkArea is the key to ReceptionByAreas, and taking a place at another reception rewrites it.
 * Services come from Inject through TryResolve and may be null, so a missing one makes a step do
 * less or send its error event. Steps that call Finish early are over whatever they find, while
 * AssignEmployeeFromSlot and WaitJobTimer report their outcome through events.
 */
#include "salon/game/clients/actions/ClientReceptionActions.h"

#include <random>
#include <vector>

#include "modules/people/Primary/IPeopleSystem.h"
#include "modules/time/Primary/ITimeService.h"
#include "modules/time/TimeService.h"
#include "modules/zones/SlotController.h"
#include "platform/di/DiContainer.h"
#include "platform/fsm/ParamVisitor.h"
#include "platform/values/Random.h"
#include "salon/game/clients/WaitingAreaService.h"
#include "salon/game/clients/actions/ClientActionSupport.h"
#include "salon/game/time/ReceptionService.h"
#include "salon/rules/clients/ClientController.h"
#include "salon/rules/clients/ClientWaitingSubController.h"
#include "salon/rules/clients/PeopleRequestsSubController.h"
#include "salon/rules/economy/summary/IFinancialSummaryService.h"
#include "salon/rules/employees/EmployeeClientsAttendedSubController.h"
#include "salon/rules/employees/EmployeeController.h"
#include "salon/rules/people/PeopleSlotSubController.h"
#include "salon/rules/people/PeopleZoneAssociatedSubController.h"
#include "salon/rules/reception/ReceptionController.h"
#include "salon/rules/zones/ZoneTimersSettings.h"

namespace salon::game::clients::actions {

namespace {

using Slot = std::shared_ptr<modules::zones::SlotController>;

// Every reception of the table with a free, ready attending place, in table order: the client takes the
// work area and the place of each in turn (locking frees the one before), so the last one keeps it.
bool TakeLastAttendingPlace(rules::ClientController& client, const time::ReceptionService& reception) {
    bool found = false;
    for (const auto& [area, queue] : reception.ReceptionByAreas) {
        const auto slot = WaitingAreaService::FindFreeAttendingSlot(queue);
        if (!slot) continue;
        // The work area is rewritten at each match together with the lock, so the two end up
        // naming the same reception. With places free at the first and third receptions, the
        // client ends in the third's area.
        client.veskoModel().WorkArea = area;
        client.Slot()->LockSlot(slot);
        found = true;
    }
    // False means that neither the work area nor the lock was touched, so the caller can still
    // fall back to a waiting seat.
    return found;
}

}  // namespace

void AddClientVisit::Inject(platform::DiContainer& container) {
    financialSummary_ = container.TryResolve<rules::IFinancialSummaryService>();
}

void AddClientVisit::OnEnter() {
    Finish();
    // Without a summary for today the visit goes uncounted, yet the action has finished all the
    // same.
    if (auto* today = Today(financialSummary_)) ++today->visitsReceived;
}

void FindAttendingReception::Inject(platform::DiContainer& container) {
    reception_ = container.TryResolve<time::ReceptionService>();
}

void FindAttendingReception::OnEnter() {
    Finish();
    const auto client = ClientController();
    if (!client || !client->Slot()) return ReportNoClient(kTypeName);
    if (!reception_) return;
    // The client's own reception has to be tried first: the fallback below takes the last match of
    // the table and could move the client to another area although its own has a place.
    const auto own = reception_->ReceptionByAreas.find(client->veskoModel().WorkArea);
    if (own != reception_->ReceptionByAreas.end()) {
        if (const auto slot = WaitingAreaService::FindFreeAttendingSlot(own->second)) {
            client->Slot()->LockSlot(slot);
            return;
        }
    }
    // The result is dropped: with no place anywhere the client keeps its lock and work area, and
    // no event tells the flow so.
    TakeLastAttendingPlace(*client, *reception_);
}

void FindSlotForClientLeavingQueue::Inject(platform::DiContainer& container) {
    reception_ = container.TryResolve<time::ReceptionService>();
    waitingArea_ = container.TryResolve<rules::Secondary::IWaitingAreaService>();
    random_ = container.TryResolve<platform::Random>();
    // A generator of its own stands in when the container has none, which lets OnEnter use random_
    // without a null test.
    if (!random_) random_ = std::make_shared<platform::Random>(std::random_device{}());
}

void FindSlotForClientLeavingQueue::OnEnter() {
    const auto client = ClientController();
    if (!client || !client->Slot() || !client->ZoneAssociated()) {
        Finish();
        return ReportNoClient(kTypeName);
    }
    // The two returns here come before Finish, so the action stays unfinished without the
    // reception service or without an entry for the client's work area.
    if (!reception_) return;
    const auto own = reception_->ReceptionByAreas.find(client->veskoModel().WorkArea);
    if (own == reception_->ReceptionByAreas.end()) return;
    const auto ownReception = ReceptionControllerOf(own->second);
    Finish();

    // Clients already waiting go first.
    const bool anyoneWaiting = waitingArea_ && waitingArea_->IsThereAnyElementWaiting();
    // The order of the test matters, because TakeLastAttendingPlace locks while it searches and
    // must not run when somebody waits. Without the waiting area service nobody counts as waiting.
    if (!anyoneWaiting && TakeLastAttendingPlace(*client, *reception_)) return;

    const auto waitingArea = ownReception ? ownReception->WaitingArea() : nullptr;
    if (!waitingArea || !waitingArea->IsBuilt()) return;
    // A built waiting area is not enough: each seat's owner zone must be built too, so seats of
    // unbuilt zones are left out.
    const auto seats = waitingArea->FindSlotsInHierarchy([](const modules::zones::SlotController& slot) {
        const auto owner = slot.OwnerZone();
        return slot.Type() == static_cast<int>(rules::eSlotType::Client) && slot.IsFree() && owner &&
               owner->IsBuilt();
    });
    // This check must precede the draw, since the pick indexes the vector. With 3 seats the valid
    // picks are 0, 1 and 2; with none there is no valid pick.
    if (seats.empty()) return;
    const int pick = random_->Range(0, static_cast<int>(seats.size()));
    client->ZoneAssociated()->AssociateZone(waitingArea);
    client->Slot()->LockSlot(seats[static_cast<std::size_t>(pick)]);
}

void StartClientWaiting::Inject(platform::DiContainer& container) {
    waitingArea_ = container.TryResolve<rules::Secondary::IWaitingAreaService>();
}

void StartClientWaiting::OnEnter() {
    Finish();
    const auto client = ClientController();
    if (!client) return ReportNoClient(kTypeName);
    // The queue takes the client's Waiting sub-controller, not the client, so a client without one
    // is not queued.
    if (waitingArea_ && client->Waiting()) waitingArea_->AddElementToQueue(client->Waiting());
}

void AssignEmployeeFromSlot::Describe(platform::fsm::ParamVisitor& v) {
    v("onErrorEvent", onErrorEvent);
    v("onEmployeeAlreadyAttendingClientEvent", onEmployeeAlreadyAttendingClientEvent);
}

void AssignEmployeeFromSlot::Inject(platform::DiContainer& container) {
    peopleSystem_ = container.TryResolve<modules::people::Primary::IPeopleSystem>();
}

void AssignEmployeeFromSlot::OnEnter() {
    const auto client = ClientController();
    if (!client || !client->Slot() || !client->Requests()) {
        Finish();
        return ReportNoClient(kTypeName);
    }
    std::shared_ptr<rules::EmployeeController> employee;
    // The way to the employee is the locked slot, then the person that slot depends on, then the
    // people system. A missing link, or a person who is not an employee, leaves null and leads to
    // onErrorEvent.
    if (client->Slot()->CurrentLockedSlot() && peopleSystem_) {
        employee = std::dynamic_pointer_cast<rules::EmployeeController>(
            peopleSystem_->Find(client->Slot()->FindCurrentSlotDependencyPeople()));
    }
    if (!employee) return SendToPerson(onErrorEvent);
    const auto serving = employee->ClientsAttended() ? employee->ClientsAttended()->CurrentClient() : nullptr;
    // Clients are compared by id, so an employee already serving this same client passes and is
    // assigned again.
    if (serving && serving->Id() != client->Id()) return SendToPerson(onEmployeeAlreadyAttendingClientEvent);
    client->Requests()->AssignEmployee(employee);
    Finish();
}

void WaitJobTimer::Describe(platform::fsm::ParamVisitor& v) {
    v("jobType", jobType);
    v("OnWaitFinishedEvent", OnWaitFinishedEvent);
}

void WaitJobTimer::Inject(platform::DiContainer& container) {
    timers_ = container.TryResolve<rules::ZoneTimersSettings>();
    timeService_ = container.TryResolve<modules::time::Primary::ITimeService>();
}

void WaitJobTimer::OnEnter() {
    // A job type other than the two below, or missing settings, leaves a wait of 0.
    float seconds = 0;
    if (timers_ && jobType == rules::eJobType::Acceptance) seconds = timers_->acceptanceBaseTime;
    if (timers_ && jobType == rules::eJobType::Payment) seconds = timers_->paymentBaseTime;
    // The real seconds are converted once on entry, so that OnUpdate can compare them with a
    // difference of game times.
    timeToWait_ = timeService_ ? timeService_->ConvertFromRealDurationToUnifiedDuration(seconds) : 0;
    timeStartWait_ = timeService_ ? timeService_->GameTime() : 0;
}

void WaitJobTimer::OnUpdate() {
    if (!timeService_) return;
    const int elapsed =
        modules::time::TimeService::CalculateDuration(timeStartWait_, timeService_->GameTime());
    // The comparison is strict: with a wait of 30, an elapsed time of 30 still waits and 31 sends
    // the event.
    if (elapsed > timeToWait_) SendToPerson(OnWaitFinishedEvent);
}

}  // namespace salon::game::clients::actions
