#pragma once

#include <string_view>
#include <vector>

#include "modules/city/Secondary/ICityView.h"
#include "platform/objects/Cloneable.h"

namespace modules::city {

// The module's city view: its time-scheduled elements are every one on its object or below it. The camera
// bounds are the game's to fit; this view leaves them.
class CityView : public platform::Cloneable<CityView>, public Secondary::ICityView {
  public:
    [[nodiscard]] std::vector<platform::Ref<time::Secondary::ITimeScheduled>> TimeScheduledElements()
        const override;
    void Initialize() override {}
    void SetupCameraBounds() override {}

    static constexpr std::string_view kTypeName = "CityView";
};

}  // namespace modules::city
