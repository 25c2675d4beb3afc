/*
 * Collects the time-scheduled elements anew at each call by searching from the view's own object;
 * without an object the list is empty.
 */
#include "modules/city/CityView.h"

#include "platform/objects/GameObject.h"

namespace modules::city {

std::vector<platform::Ref<time::Secondary::ITimeScheduled>> CityView::TimeScheduledElements() const {
    const auto object = gameObject();
    const auto* own = object.Get();
    return own ? own->GetComponentsInChildren<time::Secondary::ITimeScheduled>(true)
               : std::vector<platform::Ref<time::Secondary::ITimeScheduled>>();
}

}  // namespace modules::city
