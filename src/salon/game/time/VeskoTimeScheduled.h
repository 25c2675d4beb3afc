#pragma once

#include <string_view>

#include "modules/time/TimeScheduledObject.h"
#include "platform/objects/Cloneable.h"

namespace salon::game::time {

// A salon scene element switched by the daily clock: the time module's element under the salon's name.
// Scene fields: "schedule", "activeObject", "inactiveObject".
class VeskoTimeScheduled
    : public platform::Cloneable<VeskoTimeScheduled, modules::time::TimeScheduledObject> {
  public:
    static constexpr std::string_view kTypeName = "VeskoTimeScheduled";
    template <class V>
    void Describe(V& v) {
        TimeScheduledObject::Describe(v);
    }
};

}  // namespace salon::game::time
