#include "modules/time/TimeScheduledObject.h"

namespace modules::time {

namespace {

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (auto* live = object.Get()) live->SetActive(active);
}

}  // namespace

bool TimeScheduledObject::IsOnSchedule() const {
    if (const auto* object = activeObject.Get()) return object->activeSelf();
    // Without an active object the hidden inactive one is what a window left switched: without this the
    // window's end would never show it again.
    const auto* inactive = inactiveObject.Get();
    return inactive && !inactive->activeSelf();
}

void TimeScheduledObject::OnTimeScheduleStart(int) {
    SetActive(activeObject, true);
    SetActive(inactiveObject, false);
}

void TimeScheduledObject::OnTimeScheduleFinish(int) {
    SetActive(activeObject, false);
    SetActive(inactiveObject, true);
}

}  // namespace modules::time
