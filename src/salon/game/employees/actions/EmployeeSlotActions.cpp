/*
 * Ties an employee's state machine to the client being served: one action asks for a work place,
 * one keeps checking that the place fits the request, and one shows the answer bubble. The last
 * two go from the machine's employee to its current client, then to the request and its style,
 * testing each link for null before taking the next. The check runs on every update and holds its
 * client weakly in between, while the other two do their work on entry and finish at once.
 */
#include "salon/game/employees/actions/EmployeeSlotActions.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "modules/zones/SlotController.h"
#include "platform/log/Log.h"
#include "platform/values/EnumNames.h"
#include "salon/game/people/fsm/PersonEvents.h"
#include "salon/rules/clients/ClientController.h"
#include "salon/rules/clients/ClientRequestModel.h"
#include "salon/rules/clients/PeopleRequestsSubController.h"
#include "salon/rules/emotes/StyleEmoteSetup.h"
#include "salon/rules/employees/EmployeeClientsAttendedSubController.h"
#include "salon/rules/employees/EmployeeController.h"
#include "salon/rules/people/PeopleEmoteSubController.h"
#include "salon/rules/people/PeopleSlotSubController.h"
#include "salon/rules/styles/StyleController.h"
#include "salon/rules/styles/StyleEnums.h"
#include "salon/rules/zones/ZoneEnums.h"

namespace salon::game::employees::actions {
namespace {

std::shared_ptr<rules::ClientController> CurrentClientOf(const rules::EmployeeController* employee) {
    const auto& attended = employee ? employee->ClientsAttended() : nullptr;
    return attended ? attended->CurrentClient() : nullptr;
}

// The kind of style a place serves: beard at the beard places, hair at every other.
rules::eStyleType ServedStyle(const modules::zones::SlotController& slot) {
    const auto type = static_cast<rules::eSlotType>(slot.Type());
    const bool beard = type == rules::eSlotType::ClientBeard || type == rules::eSlotType::EmployeeBeard;
    return beard ? rules::eStyleType::Beard : rules::eStyleType::Hair;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char may hold.
    std::ranges::transform(lower, lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

void FindEmployeeCuttingSlot::OnEnter() {
    const auto employee = EmployeeController();
    // An employee without the attended-clients part is passed over silently; only a missing
    // employee is reported. Finish follows in every case, so the machine moves on whether or not a
    // place was found.
    if (employee && employee->ClientsAttended())
        employee->ClientsAttended()->FindEmployeeCuttingSlot();
    else if (!employee)
        people::fsm::ReportNoPerson(*this, "employee");
    Finish();
}

void CheckIsCorrectEmployeeSlot::Describe(platform::fsm::ParamVisitor& v) {
    v("noClientErrorEvent", noClientErrorEvent);
    v("onIncorrectSlotEvent", onIncorrectSlotEvent);
}

void CheckIsCorrectEmployeeSlot::OnEnter() {
    // Looked up once per entry: OnUpdate keeps to this client, and one assigned later is not seen
    // until the state is entered again.
    client_ = CurrentClientOf(EmployeeController().get());
    if (client_.expired()) SendToPerson(noClientErrorEvent);
}

void CheckIsCorrectEmployeeSlot::OnUpdate() {
    const auto client = client_.lock();
    // The client may go away between updates; the weak pointer then locks to null and the event is
    // sent from here.
    if (!client) {
        SendToPerson(noClientErrorEvent);
        return;
    }
    const auto& requests = client->Requests();
    if (!requests) {
        SendToPerson(noClientErrorEvent);
        return;
    }
    const auto request = requests->CurrentRequest();
    if (!request) {
        // Prepares the client for a later check. This update still reports the error, even if a
        // request has just become current.
        requests->SetUnfulfilledRequestAsCurrent();
        SendToPerson(noClientErrorEvent);
        return;
    }
    const auto employee = EmployeeController();
    const auto& place = employee && employee->Slot() ? employee->Slot()->CurrentLockedSlot() : nullptr;
    const auto& style = request->Style();
    // At an EmployeeBeard place with a Hair request, ServedStyle gives Beard, which differs from
    // Hair, so the event goes out. A match sends nothing and the next update checks again.
    if (!place || !style || ServedStyle(*place) != style->Type()) SendToPerson(onIncorrectSlotEvent);
}

void ShowStyleResponseEmote::OnEnter() {
    // Finished before the checks, so a missing request or emote part cannot hold the machine in
    // this state.
    Finish();
    const auto employee = EmployeeController();
    const auto client = CurrentClientOf(employee.get());
    const auto request = client && client->Requests() ? client->Requests()->CurrentRequest() : nullptr;
    const auto& style = request ? request->Style() : nullptr;
    // A style can only have come from a client found through the employee, so once it is non-null
    // the employee is known to exist and Emote() can be called on it.
    if (!style || !employee->Emote()) {
        platform::Log::Warning("#Employees# ShowStyleResponseEmote: no client request to answer");
        return;
    }
    rules::StyleEmoteSetup setup;
    setup.isResponding = true;
    // Both icon names are passed on in lower case: an ID of "Fade01" becomes "fade01", and the
    // fallback category name "None" becomes "none".
    setup.iconName = Lower(style->ID());
    setup.tierIconName =
        Lower(platform::NameOf(JsonEnumNames(rules::eStyleCategory{}), style->Category(), "None"));
    setup.validStyle = style->IsUnlocked();
    employee->Emote()->ShowStyle(setup);
}

}  // namespace salon::game::employees::actions
