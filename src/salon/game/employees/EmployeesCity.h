#pragma once

#include <memory>

namespace modules::city::Primary {
class ICitySystem;
}

namespace salon::game::city {
class VeskoCityModel;
class VeskoCityView;
}  // namespace salon::game::city

namespace salon::game::employees {

// The loaded city's model as the salon's; none without a loaded city or when its model is another kind.
[[nodiscard]] std::shared_ptr<city::VeskoCityModel> CurrentSalonCity(
    const modules::city::Primary::ICitySystem* cities);
// The loaded city's scene view as the salon's; none while no salon city scene is loaded.
[[nodiscard]] city::VeskoCityView* CurrentSalonCityView(const modules::city::Primary::ICitySystem* cities);

}  // namespace salon::game::employees
