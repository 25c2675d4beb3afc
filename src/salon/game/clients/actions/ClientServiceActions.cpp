/*
 * Carries a client through its service, from the choice of a chair to the fulfilled request and
 * the release of the employee. The attending employee, kept in the client's requests, links most
 * steps, so FreeEmployee belongs after those that need it. The chair actions associate a zone with
 * the client, which AssignSameZoneToEmployee then copies to the employee and FindClientCuttingSlot
 * searches for a place. CheckEmployeeIsWorking does its work on each update, the others once on
 * entry. Where a step has an onErrorEvent, a missing employee or request is answered with that
 * event.
 */
#include "salon/game/clients/actions/ClientServiceActions.h"

#include <string>

#include "core/fsm/IFsm.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "modules/zones/SlotController.h"
#include "platform/di/DiContainer.h"
#include "platform/fsm/ParamVisitor.h"
#include "platform/log/Log.h"
#include "salon/game/clients/actions/ClientActionSupport.h"
#include "salon/rules/clients/ClientController.h"
#include "salon/rules/clients/PeopleRequestsSubController.h"
#include "salon/rules/employees/EmployeeClientsAttendedSubController.h"
#include "salon/rules/employees/EmployeeController.h"
#include "salon/rules/events/IGameplayEventsListener.h"
#include "salon/rules/people/PeopleSlotSubController.h"
#include "salon/rules/people/PeopleStylesSubController.h"
#include "salon/rules/people/PeopleZoneAssociatedSubController.h"
#include "salon/rules/people/VeskoPeopleView.h"
#include "salon/rules/vfx/IVfxService.h"
#include "salon/rules/vfx/Vfx.h"
#include "salon/rules/zones/UpgradeableZoneController.h"

namespace salon::game::clients::actions {

namespace {

// A client without requests and one without an employee both give null, so callers need a single
// test.
std::shared_ptr<rules::EmployeeController> AttendingOf(const rules::ClientController& client) {
    return client.Requests() ? client.Requests()->EmployeeAttending() : nullptr;
}

std::shared_ptr<rules::VeskoZoneController> ZoneOf(const rules::VeskoPeopleController& person) {
    return person.ZoneAssociated() ? person.ZoneAssociated()->AssociatedZone() : nullptr;
}

// Used for shampoo chairs; places at a cutting chair have the hair and beard slot types, which
// FindClientCuttingSlot matches itself.
bool IsClientPlace(const modules::zones::SlotController& slot) {
    return slot.Type() == static_cast<int>(rules::eSlotType::Client) && slot.IsFree();
}

}  // namespace

void AssignShampooChair::Inject(platform::DiContainer& container) {
    zonesSystem_ = container.TryResolve<modules::zones::Primary::IZonesSystem>();
}

void AssignShampooChair::OnEnter() {
    Finish();
    const auto client = ClientController();
    if (!client || !client->ZoneAssociated()) return ReportNoClient(kTypeName);
    const auto employee = AttendingOf(*client);
    if (!employee || !zonesSystem_) return;
    // The area comes from the employee, not the client, so the chair is one where that employee
    // works.
    workArea_ = employee->veskoModel().WorkArea;
    const auto chair =
        zonesSystem_->FindFirst<rules::VeskoZoneController>([&](const rules::VeskoZoneController& zone) {
            // The chair must be built, lie in that area and have a free client place. Slots() is
            // tested before HasSlot because a zone may have none.
            return zone.ZoneType() == rules::eZoneType::ShampooChair && zone.IsBuilt() &&
                   zone.veskoModel()->WorkArea == workArea_ && zone.Slots() &&
                   zone.Slots()->HasSlot(IsClientPlace);
        });
    // Only the zone is associated here and no place is locked. Without a match the client keeps
    // the zone it had.
    if (chair) client->ZoneAssociated()->AssociateZone(chair);
}

void AssignCuttingChair::Inject(platform::DiContainer& container) {
    zonesSystem_ = container.TryResolve<modules::zones::Primary::IZonesSystem>();
}

void AssignCuttingChair::OnEnter() {
    Finish();
    const auto client = ClientController();
    if (!client || !client->ZoneAssociated()) return ReportNoClient(kTypeName);
    const auto employee = AttendingOf(*client);
    if (!employee || !zonesSystem_) return;
    workArea_ = employee->veskoModel().WorkArea;
    // This chair only lends its id as a pattern, so it does not matter which cutting chair of the
    // area is found first.
    const auto first = zonesSystem_->FindFirst<rules::UpgradeableZoneController>(
        [&](const rules::UpgradeableZoneController& zone) {
            return zone.ZoneType() == rules::eZoneType::ChairCut && zone.veskoModel()->WorkArea == workArea_;
        });
    if (!first) {
        ReportMissing(kTypeName, *client, "cutting chair in its employee's work area");
        return;
    }
    // "B_CHAIR_CUT_1" gives "B_CHAIR_CUT_"; the employee of priority p sits its clients at chair p + 1.
    const std::string& firstId = first->model()->id;
    // Cutting after the last underscore keeps the earlier ones: "B_CHAIR_CUT_3" gives
    // "B_CHAIR_CUT_", and an employee of priority 1 then gets "B_CHAIR_CUT_2". An id without an
    // underscore leaves an empty base, so the number alone is looked up.
    const auto cut = firstId.rfind('_');
    const std::string base = cut == std::string::npos ? std::string() : firstId.substr(0, cut + 1);
    const std::string chairId = base + std::to_string(employee->EmployeeModel().Priority + 1);
    // Chair ids and employee priorities must be kept in step: an id that is unknown, or belongs to
    // another kind of zone, leaves the client's zone unchanged.
    if (const auto chair =
            std::dynamic_pointer_cast<rules::UpgradeableZoneController>(zonesSystem_->Find(chairId)))
        client->ZoneAssociated()->AssociateZone(chair);
}

void AssignSameZoneToEmployee::Describe(platform::fsm::ParamVisitor& v) { v("onErrorEvent", onErrorEvent); }

void AssignSameZoneToEmployee::OnEnter() {
    const auto client = ClientController();
    if (!client) {
        Finish();
        return ReportNoClient(kTypeName);
    }
    const auto employee = AttendingOf(*client);
    const auto zone = ZoneOf(*client);
    // The client must have its own zone by now, since that is what the employee receives. This
    // path sends the event and returns without calling Finish.
    if (!employee || !zone || !employee->ZoneAssociated()) return SendToPerson(onErrorEvent);
    employee->ZoneAssociated()->AssociateZone(zone);
    Finish();
}

void FindClientCuttingSlot::OnEnter() {
    Finish();
    const auto client = ClientController();
    if (!client || !client->Requests() || !client->Slot()) return ReportNoClient(kTypeName);
    const auto& request = client->Requests()->CurrentRequest();
    const auto zone = ZoneOf(*client);
    if (!request || !request->Style() || !zone || !zone->Slots()) return;
    // The current request decides the kind of place: a beard style needs a ClientBeard slot, any
    // other style a ClientHair slot. The request must therefore be chosen before this step.
    slotType_ = request->Style()->Type() == rules::eStyleType::Beard ? rules::eSlotType::ClientBeard
                                                                     : rules::eSlotType::ClientHair;
    const int type = static_cast<int>(slotType_);
    // One of the free places of that type is picked at random. If there is none, the client's lock
    // stays as it was and the action is finished anyway.
    if (const auto slot = zone->Slots()->GetRandomSlot(
            [type](const modules::zones::SlotController& s) { return s.Type() == type && s.IsFree(); }))
        client->Slot()->LockSlot(slot);
}

void CheckEmployeeIsWorking::Describe(platform::fsm::ParamVisitor& v) {
    v("employeeState", employeeState);
    v("onErrorEvent", onErrorEvent);
}

void CheckEmployeeIsWorking::OnUpdate() {
    const auto client = ClientController();
    if (!client) return;
    const auto employee = AttendingOf(*client);
    const auto& attended = employee ? employee->ClientsAttended() : nullptr;
    // The test of attended comes first because it is also null without an employee, which protects
    // the State() call. States are compared by name on each update, so an employee who leaves the
    // expected state triggers the error event.
    if (!attended || employee->State() != people::fsm::SubStateName(employeeState))
        return SendToPerson(onErrorEvent);
    const auto serving = attended->CurrentClient();
    // An employee busy with another client is an error here; one with no client is taken for this
    // client below.
    if (serving && serving->Id() != client->Id()) return SendToPerson(onErrorEvent);
    // An employee who already serves this client is left alone while its view moves. On the update
    // that assigns the client this test is skipped, and a missing view counts as standing still.
    if (serving) {
        if (const auto* view = employee->View().Get(); view && view->IsMoving()) return;
    } else {
        attended->AssignClient(client);
    }

    // The shampoo place is searched for in the zone that owns the client's locked slot, so the
    // client should be seated first; without a slot the owner passed on is null. The cutting
    // search takes no zone.
    if (employeeState == people::fsm::eEmployeeState::Shampoo) {
        const auto& clientSlot = client->Slot() ? client->Slot()->CurrentLockedSlot() : nullptr;
        const auto owner =
            clientSlot ? std::dynamic_pointer_cast<rules::VeskoZoneController>(clientSlot->OwnerZone())
                       : nullptr;
        attended->FindEmployeeShampooSlot(owner);
    } else if (employeeState == people::fsm::eEmployeeState::Cutting) {
        attended->FindEmployeeCuttingSlot();
    }
    // The lock is read only after the search above, which may have set it. Without one, the next
    // update tries again.
    const auto& slot = employee->Slot() ? employee->Slot()->CurrentLockedSlot() : nullptr;
    if (!slot) return;
    // The slot is told of the arrival and the employee is put there directly instead of walking.
    // Nothing here ends the action, so both calls repeat on later updates while the checks pass.
    slot->OnPersonReachesSlot();
    TeleportToSlotPlace(*employee, *slot);
}

void SendEventToAttendingEmployee::Describe(platform::fsm::ParamVisitor& v) {
    v("eventToSend", eventToSend);
    v("onErrorEvent", onErrorEvent);
    v("freeEmployeeSlotOnEventSent", freeEmployeeSlotOnEventSent);
}

void SendEventToAttendingEmployee::Inject(platform::DiContainer& container) {
    gameplayEvents_ = container.TryResolve<rules::IGameplayEventsListener>();
}

void SendEventToAttendingEmployee::OnEnter() {
    const auto client = ClientController();
    if (!client) return ReportNoClient(kTypeName);
    const auto employee = AttendingOf(*client);
    if (!employee) return SendToPerson(onErrorEvent);
    // The place is freed before the event goes out, so whatever the event starts already finds the
    // employee without it.
    if (freeEmployeeSlotOnEventSent.Value() && employee->Slot()) employee->Slot()->FreeCurrentSlot();
    if (eventToSend.IsSet()) {
        // Employee and client receive the same event name, the employee first, so both flows have
        // to know it.
        employee->SendEvent(eventToSend.Name());
        client->SendEvent(eventToSend.Name());
    }
    // The listener is called even when no event is set, but not when the employee is missing.
    if (gameplayEvents_) gameplayEvents_->OnClientHairCutted();
}

void SendIntValueToAttendingEmployee::Describe(platform::fsm::ParamVisitor& v) {
    v(platform::fsm::Required("valueToSend"), valueToSend);
    v("onErrorEvent", onErrorEvent);
}

void SendIntValueToAttendingEmployee::OnEnter() {
    const auto client = ClientController();
    if (!client) {
        Finish();
        return ReportNoClient(kTypeName);
    }
    const auto employee = AttendingOf(*client);
    if (!employee) return SendToPerson(onErrorEvent);
    // The value is written under the same variable name in the employee's state machine, so both
    // flows must share that name: a variable holding 2 here becomes 2 there. A constant has no
    // name to write to and is not sent.
    if (auto* fsm = employee->Fsm(); fsm && valueToSend.IsVariable())
        fsm->SetInt(valueToSend.VariableName(), valueToSend.Value());
    Finish();
}

void SetRequestFulfilled::Describe(platform::fsm::ParamVisitor& v) { v("onErrorEvent", onErrorEvent); }

void SetRequestFulfilled::Inject(platform::DiContainer& container) {
    vfx_ = container.TryResolve<rules::IVfxService>();
}

void SetRequestFulfilled::OnEnter() {
    const auto client = ClientController();
    if (!client || !client->Requests()) {
        Finish();
        return ReportNoClient(kTypeName);
    }
    const auto& request = client->Requests()->CurrentRequest();
    if (!request) return SendToPerson(onErrorEvent);
    // The mark is set before anything visible happens, so a request without a style, or a game
    // without the effects service, still counts as fulfilled.
    request->IsRequestFulfilled = true;
    if (const auto& style = request->Style()) {
        const auto& styles = client->Styles();
        if (vfx_) {
            if (auto* vfx = vfx_->SpawnVfx(rules::eVfxType::StyleTransition).Get()) {
                // The effect is moved to the style's position before it plays; without a styles
                // sub-controller it plays where it was spawned.
                if (styles) vfx->SetPosition(styles->GetStylePosition(style->Type()));
                vfx->Play();
            }
        }
        if (styles) {
            // The style is spawned before it is coloured, because SetStyleColor is given only the
            // style's type and not the style itself.
            styles->SpawnAsTidy(*style);
            styles->SetStyleColor(style->Type(), request->StyleColor());
        }
    }
    Finish();
}

void FreeEmployee::OnEnter() {
    Finish();
    const auto client = ClientController();
    if (!client || !client->Requests()) return ReportNoClient(kTypeName);
    client->Requests()->UnassignEmployee();
}

}  // namespace salon::game::clients::actions
