// A newly spawned employee in the world: asleep and at its work area's spawn point of the loaded city.
#include <gtest/gtest.h>

#include <memory>

#include "core/assets/SceneFinderService.h"
#include "modules/city/CityController.h"
#include "modules/city/Primary/ICitySystem.h"
#include "salon/game/city/VeskoCityView.h"
#include "salon/game/employees/EmployeesActivationService.h"
#include "salon/game/people/PersonMachineRig.h"

namespace personfsmtest {
namespace {

// Builds a small world with a city object and two doors, wraps it in a loaded city and checks that
// an employee reported as spawned is put to sleep at the door of its own work area. The fake city
// system answers its current-city and find queries from one field, so the test loads a city just
// by setting it. The order matters: the tag, the view and its spawn setups exist before the
// controller sets up its view, and the employee gets its work area before the spawn is reported.
struct LoadedCity : modules::city::Primary::ICitySystem {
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
    std::shared_ptr<modules::city::CityController> current;
    CityMap map;
};

TEST(EmployeeActivationInWorldTest, ANewEmployeeSleepsAtItsWorkAreasSpawnPoint) {
    PersonMachineRig<salon::game::people::fsm::EmployeeFSM> rig;
    rig.Root(R"({"states": [{"name": "Rest"}]})");
    const auto cityObject = rig.engine.world().CreateGameObject("City");
    // The controller below gets a scene finder and no reference to this object, so the tag is what
    // ties the two together.
    cityObject->SetTag(modules::city::CityController::CITY_TAG);
    auto* view = cityObject->AddComponent<salon::game::city::VeskoCityView>().Get();
    const auto coffeeDoor = rig.engine.world().CreateGameObject("CoffeeDoor", cityObject);
    coffeeDoor->transform().SetPosition({4, 0, -2});
    const auto mainDoor = rig.engine.world().CreateGameObject("MainDoor", cityObject);
    mainDoor->transform().SetPosition({-3, 0, 7});
    // Both areas have an employee door, at different places, so the expected x 4 and z -2 can come
    // only from the coffee shop's entry; the main door would give -3 and 7.
    view->spawnSetups = {
        {eWorkAreaType::ZezuvIder, {{eVeskoPeopleType::Employee, {mainDoor}, {}}}},
        {eWorkAreaType::CoffeeShop, {{eVeskoPeopleType::Employee, {coffeeDoor}, {}}}},
    };
    modules::city::CityController::Ports ports;
    ports.sceneFinder = std::make_shared<core::SceneFinderService>(rig.engine.world());
    const auto cities = std::make_shared<LoadedCity>();
    cities->current = std::make_shared<modules::city::CityController>(
        std::make_shared<modules::city::CityModel>(1, nullptr), ports);
    cities->current->SetupView();
    ASSERT_TRUE(cities->current->View().Get());

    salon::game::employees::EmployeesActivationService service(cities);
    const auto employee = rig.Employee();
    // Set before the spawn is reported, because the area decides which door is used.
    employee->EmployeeModel().WorkArea = eWorkAreaType::CoffeeShop;
    service.EmployeeHasSpawned(*employee);
    EXPECT_TRUE(employee->EmployeeModel().IsSleeping);
    const auto at = employee->View()->Position();
    EXPECT_EQ(at.x, 4);
    EXPECT_EQ(at.z, -2);
}

}  // namespace
}  // namespace personfsmtest
