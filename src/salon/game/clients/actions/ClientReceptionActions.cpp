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
        client.veskoModel().WorkArea = area;
        client.Slot()->LockSlot(slot);
        found = true;
    }
    return found;
}

}  // namespace

void AddClientVisit::Inject(platform::DiContainer& container) {
    _financialSummary = container.TryResolve<rules::IFinancialSummaryService>();
}

void AddClientVisit::OnEnter() {
    Finish();
    if (auto* today = Today(_financialSummary)) ++today->visitsReceived;
}

void FindAttendingReception::Inject(platform::DiContainer& container) {
    _reception = container.TryResolve<time::ReceptionService>();
}

void FindAttendingReception::OnEnter() {
    Finish();
    const auto client = ClientController();
    if (!client || !client->Slot()) return ReportNoClient(kTypeName);
    if (!_reception) return;
    const auto own = _reception->ReceptionByAreas.find(client->veskoModel().WorkArea);
    if (own != _reception->ReceptionByAreas.end()) {
        if (const auto slot = WaitingAreaService::FindFreeAttendingSlot(own->second)) {
            client->Slot()->LockSlot(slot);
            return;
        }
    }
    TakeLastAttendingPlace(*client, *_reception);
}

void FindSlotForClientLeavingQueue::Inject(platform::DiContainer& container) {
    _reception = container.TryResolve<time::ReceptionService>();
    _waitingArea = container.TryResolve<rules::Secondary::IWaitingAreaService>();
    _random = container.TryResolve<platform::Random>();
    if (!_random) _random = std::make_shared<platform::Random>(std::random_device{}());
}

void FindSlotForClientLeavingQueue::OnEnter() {
    const auto client = ClientController();
    if (!client || !client->Slot() || !client->ZoneAssociated()) {
        Finish();
        return ReportNoClient(kTypeName);
    }
    if (!_reception) return;
    const auto own = _reception->ReceptionByAreas.find(client->veskoModel().WorkArea);
    if (own == _reception->ReceptionByAreas.end()) return;
    const auto ownReception = ReceptionControllerOf(own->second);
    Finish();

    // Clients already waiting go first.
    const bool anyoneWaiting = _waitingArea && _waitingArea->IsThereAnyElementWaiting();
    if (!anyoneWaiting && TakeLastAttendingPlace(*client, *_reception)) return;

    const auto waitingArea = ownReception ? ownReception->WaitingArea() : nullptr;
    if (!waitingArea || !waitingArea->IsBuilt()) return;
    const auto seats = waitingArea->FindSlotsInHierarchy([](const modules::zones::SlotController& slot) {
        const auto owner = slot.OwnerZone();
        return slot.Type() == static_cast<int>(rules::eSlotType::Client) && slot.IsFree() && owner &&
               owner->IsBuilt();
    });
    if (seats.empty()) return;
    const int pick = _random->Range(0, static_cast<int>(seats.size()));
    client->ZoneAssociated()->AssociateZone(waitingArea);
    client->Slot()->LockSlot(seats[static_cast<std::size_t>(pick)]);
}

void StartClientWaiting::Inject(platform::DiContainer& container) {
    _waitingArea = container.TryResolve<rules::Secondary::IWaitingAreaService>();
}

void StartClientWaiting::OnEnter() {
    Finish();
    const auto client = ClientController();
    if (!client) return ReportNoClient(kTypeName);
    if (_waitingArea && client->Waiting()) _waitingArea->AddElementToQueue(client->Waiting());
}

void AssignEmployeeFromSlot::Describe(platform::fsm::ParamVisitor& v) {
    v("onErrorEvent", onErrorEvent);
    v("onEmployeeAlreadyAttendingClientEvent", onEmployeeAlreadyAttendingClientEvent);
}

void AssignEmployeeFromSlot::Inject(platform::DiContainer& container) {
    _peopleSystem = container.TryResolve<modules::people::Primary::IPeopleSystem>();
}

void AssignEmployeeFromSlot::OnEnter() {
    const auto client = ClientController();
    if (!client || !client->Slot() || !client->Requests()) {
        Finish();
        return ReportNoClient(kTypeName);
    }
    std::shared_ptr<rules::EmployeeController> employee;
    if (client->Slot()->CurrentLockedSlot() && _peopleSystem) {
        employee = std::dynamic_pointer_cast<rules::EmployeeController>(
            _peopleSystem->Find(client->Slot()->FindCurrentSlotDependencyPeople()));
    }
    if (!employee) return SendToPerson(onErrorEvent);
    const auto serving = employee->ClientsAttended() ? employee->ClientsAttended()->CurrentClient() : nullptr;
    if (serving && serving->Id() != client->Id()) return SendToPerson(onEmployeeAlreadyAttendingClientEvent);
    client->Requests()->AssignEmployee(employee);
    Finish();
}

void WaitJobTimer::Describe(platform::fsm::ParamVisitor& v) {
    v("jobType", jobType);
    v("OnWaitFinishedEvent", OnWaitFinishedEvent);
}

void WaitJobTimer::Inject(platform::DiContainer& container) {
    _timers = container.TryResolve<rules::ZoneTimersSettings>();
    _timeService = container.TryResolve<modules::time::Primary::ITimeService>();
}

void WaitJobTimer::OnEnter() {
    float seconds = 0;
    if (_timers && jobType == rules::eJobType::Acceptance) seconds = _timers->acceptanceBaseTime;
    if (_timers && jobType == rules::eJobType::Payment) seconds = _timers->paymentBaseTime;
    _timeToWait = _timeService ? _timeService->ConvertFromRealDurationToUnifiedDuration(seconds) : 0;
    _timeStartWait = _timeService ? _timeService->GameTime() : 0;
}

void WaitJobTimer::OnUpdate() {
    if (!_timeService) return;
    const int elapsed =
        modules::time::TimeService::CalculateDuration(_timeStartWait, _timeService->GameTime());
    if (elapsed > _timeToWait) SendToPerson(OnWaitFinishedEvent);
}

}  // namespace salon::game::clients::actions
