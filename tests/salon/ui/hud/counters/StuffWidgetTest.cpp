/*
 * Checks the staff counter's label, which reads employees working over the loaded city's employee
 * capacity. One test refreshes the widget twice: first with no city, then with a city whose
 * capacity comes from its built chairs. The staff count and the current city are changed on the
 * objects bound in the container, and the widget picks them up at the next Refresh.
 */
#include <gtest/gtest.h>

#include <memory>

#include "modules/city/CityController.h"
#include "modules/city/Primary/ICitySystem.h"
#include "platform/ui/Text.h"
#include "salon/game/city/VeskoCityModel.h"
#include "salon/rules/employees/EmployeesStub.h"
#include "salon/rules/zones/SalonZonesRig.h"
#include "salon/ui/hud/HudRig.h"
#include "salon/ui/hud/counters/StuffWidget.h"

namespace salon::ui::hud {
namespace {

struct OneCity : modules::city::Primary::ICitySystem {
    // Null until the test sets it, which is how "no city loaded" is played. The widget has to cope
    // with that null.
    std::shared_ptr<modules::city::CityController> current;
    CityMap map;
    std::shared_ptr<modules::city::CityController> CurrentLoadedCity() const override { return current; }
    std::shared_ptr<modules::city::CityController> CityToLoad() const override { return nullptr; }
    const CityMap& Cities() const override { return map; }
    void Initialize() override {}
    platform::Task<> Dispose() override { return platform::CompletedTask(); }
    void Tick(float) override {}
    platform::Task<std::shared_ptr<modules::city::CityController>> LoadCity(int) override { return nullptr; }
    void SetCityToLoad(int) override {}
    std::shared_ptr<modules::city::CityController> FindCity(int) const override { return current; }
    bool CanUnlockCity(int) const override { return false; }
    bool IsCityUnlocked(int) const override { return true; }
    bool IsCurrentCity(int) const override { return true; }
};

TEST(StuffWidgetTest, ShowsTheEmployeesWorkingOverTheCitysEmployeeCapacity) {
    hudtest::HudRig rig;
    auto staff = std::make_shared<employeestest::EmployeesStub>();
    auto cities = std::make_shared<OneCity>();
    rig.container.Bind<rules::IEmployeesSystem>().FromInstance(
        std::shared_ptr<rules::IEmployeesSystem>(staff));
    rig.container.Bind<modules::city::Primary::ICitySystem>().FromInstance(
        std::shared_ptr<modules::city::Primary::ICitySystem>(cities));
    auto widget = rig.Widget<StuffWidget>("Staff");
    widget->reputationLabel = rig.Child<platform::ui::Text>(widget->gameObject(), "Label");
    widget->Initialize();

    staff->working = 1;
    widget->Refresh();
    EXPECT_EQ(widget->reputationLabel->text, "1/0") << "no city loaded yet";

    salontest::SalonZones salon;
    // Three built chairs give a capacity of 3. They are not all of one kind in the third argument,
    // and the fourth chair, not built, adds nothing.
    salon.Add("chair_1", "ChairCut", "ZezuvIder", true);
    salon.Add("chair_2", "ChairCut", "CoffeeShop", true);
    salon.Add("chair_3", "ChairCut", "CoffeeShop", true);
    salon.Add("chair_4", "ChairCut", "CoffeeShop", false);  // not built: no room
    auto model = std::make_shared<game::city::VeskoCityModel>(
        1, std::make_shared<rules::VeskoCityStaticModel>(), salon.zones);
    // Works the capacity out from the zones as they are now, so it comes after the chairs are
    // added and before the label is refreshed.
    model->UpdateEmployeeCapacity();
    cities->current =
        std::make_shared<modules::city::CityController>(model, modules::city::CityController::Ports{});
    // Both halves of the label change between the refreshes, from 1/0 to 2/3, so neither can be
    // left over from the first.
    staff->working = 2;
    widget->Refresh();
    EXPECT_EQ(widget->reputationLabel->text, "2/3");
}

}  // namespace
}  // namespace salon::ui::hud
