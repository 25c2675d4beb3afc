#pragma once

#include <string>
#include <utility>

#include "data/calls/templates/CallBuildingsBase.h"
#include "data/server/CallCreator.h"
#include "data/server/CallWithReply.h"

namespace data::calls::templates {

// "BuildingService/Create": starts a building of template `templateId`. Its route alone has no leading "/";
// the address it posts to is the same form.
class CallCreate : public server::CallWithReply<CallCreate, CallBuildingsBase> {
  public:
    std::string message;

    void OnInjected() {
        set_command("BuildingService/Create");
        AddCurrentSession();
    }

    void SetStaticId(std::string value) { AddParameter("templateId", std::move(value)); }

    template <class V>
    void Describe(V& v) {
        CallBuildingsBase::Describe(v);
        v("message", message);
    }

    class Factory : public server::CallCreator<CallCreate> {};
};

}  // namespace data::calls::templates
