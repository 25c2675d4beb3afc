#include "salon/rules/jobs/TimedJobDurationProvider.h"

#include "salon/rules/zones/VeskoZoneController.h"
#include "salon/rules/zones/ZoneEnums.h"

namespace salon::rules {

float TimedJobDurationProvider::GetJobDuration(modules::zones::ZoneController& zone, int type) {
    switch (static_cast<eJobType>(type)) {
        case eJobType::Acceptance:
            return _timersSettings.acceptanceBaseTime;
        case eJobType::Payment:
            return _timersSettings.paymentBaseTime;
        case eJobType::Style:
            return _styleJobDurationProvider ? _styleJobDurationProvider->GetStyleJobDuration(
                                                   dynamic_cast<VeskoZoneController*>(&zone))
                                             : 0.0f;
        case eJobType::Shampoo:
            return _timersSettings.shampooBaseTime;
        default:
            return zone.model()->GetJobDuration(zone.model()->level);
    }
}

}  // namespace salon::rules
