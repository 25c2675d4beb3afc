/*
 * Narrows the loaded city's general model and view to the salon's own types, giving null at
 * whichever step fails: no city system, no loaded city, or another type.
 */
#include "salon/game/employees/EmployeesCity.h"

#include "modules/city/CityController.h"
#include "modules/city/Primary/ICitySystem.h"
#include "salon/game/city/VeskoCityModel.h"
#include "salon/game/city/VeskoCityView.h"

namespace salon::game::employees {

std::shared_ptr<city::VeskoCityModel> CurrentSalonCity(const modules::city::Primary::ICitySystem* cities) {
    const auto current = cities ? cities->CurrentLoadedCity() : nullptr;
    return current ? std::dynamic_pointer_cast<city::VeskoCityModel>(current->Model()) : nullptr;
}

city::VeskoCityView* CurrentSalonCityView(const modules::city::Primary::ICitySystem* cities) {
    const auto current = cities ? cities->CurrentLoadedCity() : nullptr;
    // The raw pointer does not keep the view alive, so callers should fetch it anew rather than
    // store it.
    return current ? dynamic_cast<city::VeskoCityView*>(current->View().Get()) : nullptr;
}

}  // namespace salon::game::employees
