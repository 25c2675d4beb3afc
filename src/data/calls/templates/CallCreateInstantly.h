#pragma once

#include "data/calls/templates/CallBuildingsBase.h"

namespace data::calls::templates {

// Creates a building of template `templateId` at once.
class CallCreateInstantly : public CallBuilding<CallCreateInstantly, "/BuildingService/CreateInstantly"> {
  public:
    using CallBuildingsBase::SetStaticId;
};

}  // namespace data::calls::templates

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::templates::CallCreateInstantly);
