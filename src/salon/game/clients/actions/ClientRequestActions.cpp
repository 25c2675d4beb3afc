/*
 * Lets the client's flow select, test and present the client's style requests. The requests
 * sub-controller keeps one current request, which is the state these classes share:
 * HasAnyRequestToBeAttended, CanFulfillAnyRequest and SetCurrentStyle choose it, and the attend,
 * animation and emote actions read it. A choice must therefore have been made before those actions
 * can do anything. The actions finish on entry, so the flow does not wait for an animation or a
 * bubble.
 */
#include "salon/game/clients/actions/ClientRequestActions.h"

#include <string>

#include "modules/people/PeopleAnimationSubController.h"
#include "platform/fsm/ParamVisitor.h"
#include "platform/values/EnumNames.h"
#include "salon/game/clients/actions/ClientActionSupport.h"
#include "salon/rules/clients/ClientController.h"
#include "salon/rules/clients/PeopleRequestsSubController.h"
#include "salon/rules/emotes/StyleEmoteSetup.h"
#include "salon/rules/people/PeopleEmoteSubController.h"
#include "salon/rules/utilities/StringExtensions.h"

namespace salon::game::clients::actions {

namespace {

constexpr const char* ASK_HAIR = "client_ask_hair";
constexpr const char* ASK_BEARD = "client_ask_beard";

// Beard styles get the beard animation and every other style type the hair one. A request without
// a style, or a client without an animation sub-controller, plays nothing.
void PlayAsk(rules::ClientController& client, const rules::ClientRequestModel& request) {
    const auto& style = request.Style();
    if (!style || !client.Animation()) return;
    client.Animation()->PlayAnimation(style->Type() == rules::eStyleType::Beard ? ASK_BEARD : ASK_HAIR, {});
}

}  // namespace

bool HasAnyRequestToBeAttended::Condition() {
    const auto& requests = ClientController()->Requests();
    if (!requests) return false;
    // Testing this condition changes state: the choice is made first and its outcome read back.
    // The order in which a flow tests its conditions thus decides which request later actions see.
    requests->SetUnattendedRequestAsCurrent();
    return requests->CurrentRequest() != nullptr;
}

bool CanFulfillAnyRequest::Condition() {
    const auto& requests = ClientController()->Requests();
    if (!requests) return false;
    // This also moves the current request, but chooses by fulfilment instead of attendance, so it
    // can replace the choice made by HasAnyRequestToBeAttended.
    requests->SetUnfulfilledRequestAsCurrent();
    return requests->CurrentRequest() != nullptr;
}

void CanRequestBeFulfilled::Describe(platform::fsm::ParamVisitor& v) {
    // The base class describes its own parameters first; without this call they would not reach
    // the visitor.
    FlowClientConditionalControllerAction::Describe(v);
    v("requestType", requestType);
}

bool CanRequestBeFulfilled::Condition() {
    const auto& requests = ClientController()->Requests();
    if (!requests) return false;
    // The request is looked up by type and no selection is made, so this test can run between
    // other steps without moving the current request.
    const auto request =
        requests->GetRequest(requestType.Value() == 0 ? rules::eStyleType::Hair : rules::eStyleType::Beard);
    return request && request->CanBeFulfilled();
}

bool HasAnyCurrentRequest::Condition() {
    const auto& requests = ClientController()->Requests();
    return requests && requests->CurrentRequest();
}

bool HasAnEmployeeAssigned::Condition() {
    const auto& requests = ClientController()->Requests();
    return requests && requests->EmployeeAttending();
}

void SetCurrentStyle::OnEnter() {
    Finish();
    const auto client = ClientController();
    if (!client || !client->Requests()) return ReportNoClient(kTypeName);
    client->Requests()->SetUnfulfilledRequestAsCurrent();
}

void AttendRequest::OnEnter() {
    Finish();
    const auto client = ClientController();
    if (!client || !client->Requests()) return ReportNoClient(kTypeName);
    const auto& request = client->Requests()->CurrentRequest();
    if (!request) return;
    // The mark does not depend on the animation: a request without a style is still attended,
    // though PlayAsk then does nothing.
    request->IsRequestAttended = true;
    PlayAsk(*client, *request);
}

void PlayAskStyleAnimation::OnEnter() {
    Finish();
    const auto client = ClientController();
    if (!client || !client->Requests()) return ReportNoClient(kTypeName);
    // Unlike AttendRequest, this leaves the attended mark alone, so it can repeat the animation.
    if (const auto& request = client->Requests()->CurrentRequest()) PlayAsk(*client, *request);
}

void ShowStyleRequestEmote::OnEnter() {
    Finish();
    const auto client = ClientController();
    if (!client || !client->Requests()) return ReportNoClient(kTypeName);
    const auto& request = client->Requests()->CurrentRequest();
    const auto style = request ? request->Style() : nullptr;
    if (!style || !client->Emote()) return;
    rules::StyleEmoteSetup setup;
    // Both icon names are lower-cased, so a style id "Hair_A" asks for the icon "hair_a"; icons
    // have to be named to match.
    setup.iconName = rules::StringExtensions::ToStringLower(style->ID());
    setup.tierIconName = rules::StringExtensions::ToStringLower(
        platform::NameOf(JsonEnumNames(rules::eStyleCategory{}), style->Category(), ""));
    setup.isResponding = false;
    setup.validStyle = false;
    client->Emote()->ShowStyle(setup);
}

}  // namespace salon::game::clients::actions
