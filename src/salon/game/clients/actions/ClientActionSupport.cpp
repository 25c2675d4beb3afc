/*
 * Helpers shared by the client actions: they reach the reception controller and the running day
 * through pointers that may be null, write the common error lines, and place a person at a slot.
 * The lookups answer null rather than fail, so callers test the result once.
 */
#include "salon/game/clients/actions/ClientActionSupport.h"

#include <string>

#include "modules/people/PeopleNavigationSubController.h"
#include "modules/zones/BaseSlotView.h"
#include "modules/zones/SlotController.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "salon/game/time/ReceptionControllerQueue.h"
#include "salon/rules/clients/ClientController.h"
#include "salon/rules/economy/summary/IFinancialSummaryService.h"
#include "salon/rules/people/VeskoPeopleView.h"
#include "salon/rules/reception/ReceptionController.h"

namespace salon::game::clients::actions {

std::shared_ptr<rules::ReceptionController> ReceptionControllerOf(
    const std::shared_ptr<time::IReceptionQueue>& reception) {
    const auto queue = std::dynamic_pointer_cast<time::ReceptionControllerQueue>(reception);
    return queue ? queue->Controller() : nullptr;
}

rules::DailySummary* Today(const std::shared_ptr<rules::IFinancialSummaryService>& summary) {
    // The raw pointer owns nothing; the summary belongs to the service, so use the pointer at once
    // and don't store it.
    return summary && summary->Current() ? summary->Current().get() : nullptr;
}

void ReportNoClient(std::string_view action) {
    platform::Log::Error("#Clients# Action " + std::string(action) + " has no client; it does nothing");
}

void ReportMissing(std::string_view action, const rules::ClientController& client, std::string_view missing) {
    // The string_view parts are copied into std::string because they are joined with +.
    platform::Log::Error("#Clients# Action " + std::string(action) + ": client " +
                         std::to_string(client.Id()) + " has no " + std::string(missing));
}

void TeleportToSlotPlace(rules::VeskoPeopleController& person, const modules::zones::SlotController& slot) {
    const auto* view = slot.View().Get();
    if (!view) return;
    platform::Vector3 position = view->Position();
    platform::Quaternion rotation = view->Rotation();
    // A view marked remote but without a remote point falls through and keeps the slot's own
    // position and rotation set above.
    if (const auto* base = dynamic_cast<const modules::zones::BaseSlotView*>(view); base && base->isRemote) {
        if (const auto* remote = base->remotePoint.Get()) {
            position = remote->transform().position();
            rotation = remote->transform().rotation();
        }
    }
    // Navigation and view are handled separately, so a person lacking one still gets the other:
    // without navigation the person only turns and does not move.
    if (const auto& navigation = person.Navigation()) navigation->Teleport(position, rotation);
    if (auto* personView = person.View().Get()) personView->SetRotation(rotation);
}

}  // namespace salon::game::clients::actions
