/*
 * Writes the working and total staff numbers into one label whenever Refresh is called, counting a
 * missing service as zero.
 */
#include "salon/ui/hud/counters/StuffWidget.h"

#include <string>

#include "modules/city/CityController.h"
#include "modules/city/Primary/ICitySystem.h"
#include "platform/di/DiContainer.h"
#include "salon/game/city/VeskoCityModel.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"

namespace salon::ui::hud {

void StuffWidget::Inject(platform::DiContainer& container) {
    employeesSytem_ = container.TryResolve<rules::IEmployeesSystem>();
    citySystem_ = container.TryResolve<modules::city::Primary::ICitySystem>();
}

void StuffWidget::Refresh() {
    auto* label = reputationLabel.Get();
    if (!label) return;
    const int working = employeesSytem_ ? employeesSytem_->TotalEmployeesWorking() : 0;
    const auto city = citySystem_ ? citySystem_->CurrentLoadedCity() : nullptr;
    // The cast yields null for a city whose model is of another type, which is handled like having
    // no city: 7 working employees then show as "7/0".
    const auto* model = city ? dynamic_cast<const game::city::VeskoCityModel*>(city->Model().get()) : nullptr;
    const int capacity = model ? model->TotalEmployeeCapacity() : 0;
    label->text = std::to_string(working) + "/" + std::to_string(capacity);
}

}  // namespace salon::ui::hud
