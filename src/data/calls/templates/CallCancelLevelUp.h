#pragma once

#include <string>

#include "data/calls/templates/CallBuildingsBase.h"
#include "data/server/CallCreator.h"
#include "data/server/CallWithReply.h"

namespace data::calls::templates {

// "/BuildingService/CancelLevelUp": cancels a running level-up.
class CallCancelLevelUp : public server::CallWithReply<CallCancelLevelUp, CallBuildingsBase> {
  public:
    std::string message;

    void OnInjected() {
        set_command("/BuildingService/CancelLevelUp");
        AddCurrentSession();
    }

    template <class V>
    void Describe(V& v) {
        CallBuildingsBase::Describe(v);
        v("message", message);
    }

    class Factory : public server::CallCreator<CallCancelLevelUp> {};
};

}  // namespace data::calls::templates
