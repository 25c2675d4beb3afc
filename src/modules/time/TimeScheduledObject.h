#pragma once

#include <string_view>
#include <vector>

#include "modules/time/Secondary/ITimeScheduled.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"

namespace modules::time {

// A scene element switched by the clock: inside one of its daily windows `activeObject` is shown and
// `inactiveObject` hidden, outside them the reverse. Either object may be absent.
class TimeScheduledObject : public platform::Cloneable<TimeScheduledObject>,
                            public Secondary::ITimeScheduled {
  public:
    std::vector<TimeSchedule> schedule;
    platform::Ref<platform::GameObject> activeObject;
    platform::Ref<platform::GameObject> inactiveObject;

    [[nodiscard]] const std::vector<TimeSchedule>& Schedule() const override { return schedule; }
    // The active object is shown; without one, the inactive object is hidden.
    [[nodiscard]] bool IsOnSchedule() const override;
    void Initialize() override {}
    void Dispose() override {}
    void OnTimeScheduleStart(int unifiedTime) override;
    void OnTimeScheduleFinish(int unifiedTime) override;

    static constexpr std::string_view kTypeName = "TimeScheduledObject";
    template <class V>
    void Describe(V& v) {
        v("schedule", schedule);
        v("activeObject", activeObject);
        v("inactiveObject", inactiveObject);
    }
};

}  // namespace modules::time
