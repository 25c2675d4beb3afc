#pragma once

#include <string>

#include "data/calls/templates/CallBuildingsBase.h"
#include "data/server/CallCreator.h"
#include "data/server/CallWithReply.h"

namespace data::calls::templates {

// "/BuildingService/Boost": boosts a building's production.
class CallBoost : public server::CallWithReply<CallBoost, CallBuildingsBase> {
  public:
    std::string message;

    void OnInjected() {
        set_command("/BuildingService/Boost");
        AddCurrentSession();
    }

    template <class V>
    void Describe(V& v) {
        CallBuildingsBase::Describe(v);
        v("message", message);
    }

    class Factory : public server::CallCreator<CallBoost> {};
};

}  // namespace data::calls::templates
