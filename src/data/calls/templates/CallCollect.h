/*
 * Adds one number, the production value, to the id and message of the building reply.
 */
#pragma once

#include "data/calls/templates/CallBuildingsBase.h"

namespace data::calls::templates {

// Collects a building's production.
class CallCollect : public CallBuilding<CallCollect, "/BuildingService/Collect"> {
  public:
    // Starts at 0, so a 0 may just mean that no reply was read.
    int productionValue = 0;

    template <class V>
    void Describe(V& v) {
        ReplyBase::Describe(v);
        v("productionValue", productionValue);
    }
};

}  // namespace data::calls::templates

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::templates::CallCollect);
