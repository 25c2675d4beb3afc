#pragma once

#include "data/calls/templates/CallBuildingsBase.h"

namespace data::calls::templates {

// Starts a building of template `templateId`. Its route alone has no leading "/"; the address it posts to
// is the same form.
class CallCreate : public CallBuilding<CallCreate, "BuildingService/Create"> {
  public:
    using CallBuildingsBase::SetStaticId;
};

}  // namespace data::calls::templates

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::templates::CallCreate);
