#pragma once

#include "data/server/CallWithReply.h"

namespace services::video {

// Asks the server whether to show the tracking confirmation. The factory is registered; nothing sends the
// call yet.
class CallAdvertisingTrackingRequest
    : public data::server::CallAt<CallAdvertisingTrackingRequest, "Config/AdvertisingTrackingRequest"> {
  public:
    bool showPrevious = false;
    bool isEnabled = false;

    template <class V>
    void Describe(V& v) {
        ReplyBase::Describe(v);
        v("show_previous", showPrevious);
        v("is_enabled", isEnabled);
    }
};

}  // namespace services::video

SALON_CALL_REPLY_IN_OWN_UNIT(services::video::CallAdvertisingTrackingRequest);
