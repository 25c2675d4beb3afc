#pragma once

#include <string>
#include <utility>

#include "data/gamedata/LiveDynamicData.h"
#include "data/server/CallSessionBinded.h"
#include "data/server/CallWithReply.h"

namespace data::calls {

// Stores the level reached in a chapter of the framework's own tutorial.
class CallProgressSet : public server::CallAt<CallProgressSet, "Progress/Set", server::CallSessionBinded,
                                              gamedata::LiveDynamicData> {
  public:
    void SetChapter(std::string value) { AddParameter("chapter", std::move(value)); }
    void SetCurrentLevel(int value) { AddParameter<int>("current_level", value); }
};

}  // namespace data::calls

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::CallProgressSet);
