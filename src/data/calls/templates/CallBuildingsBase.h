#pragma once

#include <string>
#include <utility>

#include "data/account/LivePlayer.h"
#include "data/gamedata/LiveDynamicData.h"
#include "data/server/CallRoute.h"
#include "data/server/CallWithReply.h"

namespace data::calls::templates {

// The shared part of the building calls: the session of the moment the call is made, the two parameters
// every building request names, and a reply that updates the live account and state and carries the
// building's id and a message.
class CallBuildingsBase : public server::CallWithReply<CallBuildingsBase, server::CallSessionAtCreation,
                                                       account::LivePlayer, gamedata::LiveDynamicData> {
  public:
    std::string buildingId;
    std::string message;

    void SetTime(int value) { AddParameter("Time", std::to_string(value)); }
    void SetId(std::string value) { AddParameter("Id", std::move(value)); }

    template <class V>
    void Describe(V& v) {
        ReplyBase::Describe(v);
        v("buildingId", buildingId);
        v("message", message);
    }

  protected:
    void SetStaticId(std::string value) { AddParameter("templateId", std::move(value)); }
};

// A building call of one route.
template <class Derived, server::CallRoute Route>
using CallBuilding = server::CallAt<Derived, Route, CallBuildingsBase>;

}  // namespace data::calls::templates

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::templates::CallBuildingsBase);
