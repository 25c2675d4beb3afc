#pragma once

#include <string>

#include "data/calls/templates/CallBuildingsBase.h"
#include "data/server/CallCreator.h"
#include "data/server/CallWithReply.h"

namespace data::calls::templates {

// "/BuildingService/FinishLevelUp": finishes a level-up whose time is over.
class CallFinishLevelUp : public server::CallWithReply<CallFinishLevelUp, CallBuildingsBase> {
  public:
    std::string message;

    void OnInjected() {
        set_command("/BuildingService/FinishLevelUp");
        AddCurrentSession();
    }

    template <class V>
    void Describe(V& v) {
        CallBuildingsBase::Describe(v);
        v("message", message);
    }

    class Factory : public server::CallCreator<CallFinishLevelUp> {};
};

}  // namespace data::calls::templates
