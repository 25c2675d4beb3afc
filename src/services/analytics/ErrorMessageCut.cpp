#include "services/analytics/ErrorMessageCut.h"

namespace services::analytics {

bool CutErrorMessage(core::analytics_events::ErrorEvent& event) {
    if (!event.Message || event.Message->size() <= kMaxErrorMessageLength) return false;
    event.Message->resize(kMaxErrorMessageLength - 1);
    return true;
}

}  // namespace services::analytics
