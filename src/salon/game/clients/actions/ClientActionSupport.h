#pragma once

#include <memory>
#include <string_view>

namespace modules::zones {
class SlotController;
}
namespace salon::rules {
class ClientController;
struct DailySummary;
class IFinancialSummaryService;
class ReceptionController;
class VeskoPeopleController;
}  // namespace salon::rules
namespace salon::game::time {
class IReceptionQueue;
}

namespace salon::game::clients::actions {

// The salon's reception controller behind an entry of the reception table; none for another kind.
[[nodiscard]] std::shared_ptr<rules::ReceptionController> ReceptionControllerOf(
    const std::shared_ptr<time::IReceptionQueue>& reception);

// The day in progress; none without the service.
[[nodiscard]] rules::DailySummary* Today(const std::shared_ptr<rules::IFinancialSummaryService>& summary);

// The error line of a client action run without a client.
void ReportNoClient(std::string_view action);
// The error line of a client action that lacks what it works on ("attending employee", ...).
void ReportMissing(std::string_view action, const rules::ClientController& client, std::string_view missing);

// Teleports the person to the slot's place: the remote point of a remote slot view, else the slot's own
// position and rotation; the view turns to that rotation too.
void TeleportToSlotPlace(rules::VeskoPeopleController& person, const modules::zones::SlotController& slot);

}  // namespace salon::game::clients::actions
