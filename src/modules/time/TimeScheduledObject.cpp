#include "modules/time/TimeScheduledObject.h"

namespace modules::time {

namespace {

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (auto* live = object.Get()) live->SetActive(active);
}

}  // namespace

bool TimeScheduledObject::IsOnSchedule() const {
    const auto* object = activeObject.Get();
    return object && object->activeSelf();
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
