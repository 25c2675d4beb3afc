/*
 * Picks the source of a job's length from its numeric kind: a fixed setting, the style provider or
 * the zone's own model.
 */
#include "salon/rules/jobs/TimedJobDurationProvider.h"

#include "salon/rules/zones/VeskoZoneController.h"
#include "salon/rules/zones/ZoneEnums.h"

namespace salon::rules {

float TimedJobDurationProvider::GetJobDuration(modules::zones::ZoneController& zone, int type) {
    switch (static_cast<eJobType>(type)) {
        case eJobType::Acceptance:
            return timersSettings_.acceptanceBaseTime;
        case eJobType::Payment:
            return timersSettings_.paymentBaseTime;
        case eJobType::Style:
            // A zone of another class becomes null in the cast. StyleJobDurationProvider answers
            // null with 0, the same result as having no provider at all.
            return styleJobDurationProvider_ ? styleJobDurationProvider_->GetStyleJobDuration(
                                                   dynamic_cast<VeskoZoneController*>(&zone))
                                             : 0.0f;
        case eJobType::Shampoo:
            return timersSettings_.shampooBaseTime;
        default:
            // Kinds without a case of their own land here, including numbers that match no job
            // type, so the length follows the zone's current level.
            return zone.model()->GetJobDuration(zone.model()->level);
    }
}

}  // namespace salon::rules
