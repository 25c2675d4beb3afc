#pragma once

#include <string>

#include "data/calls/templates/CallBuildingsBase.h"
#include "data/server/CallCreator.h"
#include "data/server/CallWithReply.h"

namespace data::calls::templates {

// "/BuildingService/FinishLevelUpInstantly": finishes a running level-up at once.
class CallFinishLevelUpInstantly
    : public server::CallWithReply<CallFinishLevelUpInstantly, CallBuildingsBase> {
  public:
    std::string message;

    void OnInjected() {
        set_command("/BuildingService/FinishLevelUpInstantly");
        AddCurrentSession();
    }

    template <class V>
    void Describe(V& v) {
        CallBuildingsBase::Describe(v);
        v("message", message);
    }

    class Factory : public server::CallCreator<CallFinishLevelUpInstantly> {};
};

}  // namespace data::calls::templates
