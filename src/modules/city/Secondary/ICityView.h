#pragma once

#include <vector>

#include "modules/time/Secondary/ITimeScheduled.h"
#include "platform/objects/Ref.h"

namespace modules::city::Secondary {

// The city scene's view (a scene component on the object tagged "CityView").
class ICityView {
  public:
    virtual ~ICityView() = default;
    [[nodiscard]] virtual std::vector<platform::Ref<time::Secondary::ITimeScheduled>> TimeScheduledElements()
        const = 0;
    virtual void Initialize() = 0;
    // Fits the camera's bounds to the city.
    virtual void SetupCameraBounds() = 0;
};

}  // namespace modules::city::Secondary
