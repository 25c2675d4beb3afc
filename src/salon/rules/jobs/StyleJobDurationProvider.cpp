/*
 * Works out how many seconds a style job takes in a given zone. The zone's assigned ids are turned
 * into a client and an employee, the client's current request gives the style, and the style's
 * time is cut by the summed bonuses. When no client or no style is found, the zone's own job time
 * is used instead.
 */
#include "salon/rules/jobs/StyleJobDurationProvider.h"

#include <algorithm>
#include <utility>

#include "core/debug/Debug.h"
#include "salon/rules/clients/ClientController.h"
#include "salon/rules/clients/ClientRequestModel.h"
#include "salon/rules/clients/PeopleRequestsSubController.h"
#include "salon/rules/employees/EmployeeController.h"
#include "salon/rules/styles/StyleController.h"
#include "salon/rules/zones/UpgradeableZoneController.h"

namespace salon::rules {

StyleJobDurationProvider::StyleJobDurationProvider(
    std::shared_ptr<IBonusService> bonusService,
    std::shared_ptr<modules::people::Primary::IPeopleSystem> peopleSystem, ShampooTimeBonus shampooTimeBonus)
    : bonusService_(std::move(bonusService)),
      peopleSystem_(std::move(peopleSystem)),
      shampooTimeBonus_(std::move(shampooTimeBonus)) {}

bool StyleJobDurationProvider::SetUpPeople(const VeskoZoneController& zone) {
    std::shared_ptr<ClientController> client;
    std::shared_ptr<EmployeeController> employee;
    // With no assignment or no people system the loop is skipped, and the zone is treated as
    // having no client.
    if (const auto* assigned = zone.AssignedPeople(); assigned && peopleSystem_) {
        for (const int id : assigned->PeopleAssigned()) {
            const auto person = peopleSystem_->Find(id);
            // The cast gives null for a person of another kind, so one pass sorts ids into both
            // roles, and the null checks keep the first match of each.
            if (!client) client = std::dynamic_pointer_cast<ClientController>(person);
            if (!employee) employee = std::dynamic_pointer_cast<EmployeeController>(person);
        }
    }
    if (!client) {
        core::Debug::LogError("#Jobs# Couldn't find client for zone " + zone.model()->id +
                              ". No clients assigned found.");
        // Drops the previous client so that ClientAttending() does not report someone from another
        // zone.
        clientAttending_.reset();
        return false;
    }
    clientAttending_ = client;
    // A missing employee is logged but does not stop the calculation; only a missing client makes
    // this return false.
    if (!employee) {
        core::Debug::LogError("#Jobs# Couldn't find employee for zone " + zone.model()->id +
                              ". No employees assigned found.");
    } else {
        employeeAttending_ = employee;
    }
    return true;
}

float StyleJobDurationProvider::GetStyleJobDuration(VeskoZoneController* zone) {
    if (!zone) return 0.0f;
    zone_ = zone->weak_from_this();
    // Without a client of its own the job takes the zone's plain job time: the previous client's style and
    // shampoo say nothing about this chair.
    const float plain = zone->model()->GetJobDuration(zone->model()->level);
    if (!SetUpPeople(*zone)) return plain;
    const auto client = clientAttending_.lock();
    const auto& requests = client->Requests();
    // Each step passes null along, so a client without requests, a current request or a style ends
    // in the single check below.
    const auto& request = requests ? requests->CurrentRequest() : nullptr;
    const auto& style = request ? request->Style() : nullptr;
    if (!style) {
        core::Debug::LogError("#Jobs# No requested style for zone " + zone->model()->id + ".");
        return plain;
    }
    const float base = style->Model()->GetTotalTime();
    // Null for a zone that is not upgradeable; the bonus service is then asked with no chair.
    const auto* chair = dynamic_cast<const UpgradeableZoneController*>(zone);
    const auto employee = employeeAttending_.lock();
    float bonus = bonusService_ ? bonusService_->GetStyleBonus(*style, chair, employee.get(),
                                                               eUpgradeResourceType::Time)
                                : 0.0f;
    // No null check is needed on requests: a style was found, and it could only come through them.
    if (requests->HasUsedShampooChair && shampooTimeBonus_) bonus += shampooTimeBonus_();
    // Bonuses are fractions that add up before they are applied once. A 20 second style with 0.25
    // from the service and 0.1 from shampoo takes 20 × 0.65 = 13 seconds. A sum above 1, such as
    // 1.2, is held at 0 seconds rather than going negative.
    return base * std::max(0.0f, 1.0f - bonus);
}

}  // namespace salon::rules
