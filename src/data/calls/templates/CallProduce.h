#pragma once

#include <string>

#include "data/calls/templates/CallBuildingsBase.h"
#include "data/server/CallCreator.h"
#include "data/server/CallWithReply.h"

namespace data::calls::templates {

// "/BuildingService/Produce": starts a building's production.
class CallProduce : public server::CallWithReply<CallProduce, CallBuildingsBase> {
  public:
    std::string message;

    void OnInjected() {
        set_command("/BuildingService/Produce");
        AddCurrentSession();
    }

    template <class V>
    void Describe(V& v) {
        CallBuildingsBase::Describe(v);
        v("message", message);
    }

    class Factory : public server::CallCreator<CallProduce> {};
};

}  // namespace data::calls::templates
