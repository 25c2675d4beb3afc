#pragma once

#include <string>

#include "data/calls/templates/CallBuildingsBase.h"
#include "data/server/CallCreator.h"
#include "data/server/CallWithReply.h"

namespace data::calls::templates {

// "/BuildingService/Collect": collects a building's production.
class CallCollect : public server::CallWithReply<CallCollect, CallBuildingsBase> {
  public:
    std::string message;
    int productionValue = 0;

    void OnInjected() {
        set_command("/BuildingService/Collect");
        AddCurrentSession();
    }

    template <class V>
    void Describe(V& v) {
        CallBuildingsBase::Describe(v);
        v("message", message);
        v("productionValue", productionValue);
    }

    class Factory : public server::CallCreator<CallCollect> {};
};

}  // namespace data::calls::templates
