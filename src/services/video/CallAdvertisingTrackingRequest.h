#pragma once

#include "data/server/CallCreator.h"
#include "data/server/CallWithReply.h"

namespace services::video {

// "Config/AdvertisingTrackingRequest": asks the server whether to show the tracking confirmation. The
// factory is registered; nothing sends the call yet.
class CallAdvertisingTrackingRequest : public data::server::CallWithReply<CallAdvertisingTrackingRequest> {
  public:
    bool showPrevious = false;
    bool isEnabled = false;

    void OnInjected() { set_command("Config/AdvertisingTrackingRequest"); }

    template <class V>
    void Describe(V& v) {
        CallBase::Describe(v);
        v("show_previous", showPrevious);
        v("is_enabled", isEnabled);
    }

    class Factory : public data::server::CallCreator<CallAdvertisingTrackingRequest> {};
};

}  // namespace services::video
