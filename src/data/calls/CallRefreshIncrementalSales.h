#pragma once

#include "data/calls/CallIncrementalSales.h"

namespace data::calls {

// The incremental sales on offer.
class CallRefreshIncrementalSales
    : public CallIncrementalSales<CallRefreshIncrementalSales, "IncrementalSales/Refresh"> {};

}  // namespace data::calls

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::CallRefreshIncrementalSales);
