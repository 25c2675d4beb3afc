#pragma once

#include <string>
#include <utility>

#include "data/calls/templates/CallBuildingsBase.h"
#include "data/server/CallCreator.h"
#include "data/server/CallWithReply.h"

namespace data::calls::templates {

// "/BuildingService/CreateInstantly": creates a building of template `templateId` at once.
class CallCreateInstantly : public server::CallWithReply<CallCreateInstantly, CallBuildingsBase> {
  public:
    std::string message;

    void OnInjected() {
        set_command("/BuildingService/CreateInstantly");
        AddCurrentSession();
    }

    void SetStaticId(std::string value) { AddParameter("templateId", std::move(value)); }

    template <class V>
    void Describe(V& v) {
        CallBuildingsBase::Describe(v);
        v("message", message);
    }

    class Factory : public server::CallCreator<CallCreateInstantly> {};
};

}  // namespace data::calls::templates
