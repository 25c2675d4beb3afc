// The people installer binds every port of the people module and the salon person, and the people records
// come from the salon's game data.
#include <gtest/gtest.h>

#include <memory>

#include "core/fsm/SubFSMLoader.h"
#include "modules/people/Primary/IPeopleSystem.h"
#include "modules/wiring/PeopleModuleInstaller.h"
#include "platform/di/DiContainer.h"
#include "platform/log/LogCapture.h"
#include "salon/game/city/PeopleSpawnService.h"
#include "salon/game/people/VeskoPeopleStaticModelsService.h"
#include "salon/game/people/VeskoPeopleVisualBlueprintsService.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/game/wiring/VeskoPeopleGameInstaller.h"
#include "salon/rules/employees/PeoplePersistenceService.h"
#include "salon/rules/people/VeskoPeopleSubControllerFactories.h"
#include "salon/rules/people/VeskoPeopleViewsPoolService.h"
#include "salon/rules/wiring/VeskoPeopleControllerFactory.h"
#include "salon/rules/wiring/VeskoPeopleModelFactory.h"

namespace salon::game::people {
namespace {

namespace mps = modules::people::Secondary;

// The game data holds a single record stored under its own id, so the lookups below have one id
// that must be found, and a different id such as NOBODY must miss.
std::shared_ptr<VeskoGameStaticModel> GameDataWithClient() {
    auto data = std::make_shared<VeskoGameStaticModel>();
    auto record = std::make_shared<rules::VeskoPeopleStaticModel>();
    record->id = "VESKO_CLIENT";
    record->type = "Client";
    data->people[record->id] = record;
    return data;
}

TEST(VeskoPeopleGameInstallerTest, BindsThePeoplePortsTheSpawnerAndThePeopleSave) {
    platform::LogCapture log;
    platform::DiContainer container;
    container.Bind<VeskoGameStaticModel>().FromInstance(GameDataWithClient());
    modules::wiring::PeopleModuleInstaller().InstallBindings(container);
    wiring::VeskoPeopleGameInstaller().InstallBindings(container);

    // Each port is resolved through its interface and then cast to the salon class. The cast gives
    // null both for an empty result and for an object of another class, so one check covers a
    // missing binding and a wrong one.
    EXPECT_TRUE(std::dynamic_pointer_cast<rules::VeskoPeopleViewsPoolService>(
        container.Resolve<mps::IPeopleViewsPoolService>()));
    EXPECT_TRUE(std::dynamic_pointer_cast<rules::VeskoPeopleModelFactory>(
        container.Resolve<mps::IPeopleModelFactory>()));
    EXPECT_TRUE(std::dynamic_pointer_cast<rules::VeskoPeopleControllerFactory>(
        container.Resolve<mps::IPeopleControllerFactory>()));
    EXPECT_TRUE(std::dynamic_pointer_cast<VeskoPeopleVisualBlueprintsService>(
        container.Resolve<rules::Secondary::IPeopleVisualBlueprintsService>()));
    EXPECT_TRUE(container.Resolve<core::fsm::SubFSMLoader::Factory>());
    EXPECT_TRUE(container.Resolve<rules::VeskoPeopleSubControllerFactories>());
    EXPECT_TRUE(container.Resolve<city::PeopleSpawnService>());
    // Comparing two resolves compares the pointers, so the container must hand out one shared
    // spawner and not a new one per request.
    EXPECT_EQ(container.Resolve<city::PeopleSpawnService>(), container.Resolve<city::PeopleSpawnService>());
    EXPECT_TRUE(container.Resolve<rules::PeoplePersistenceService>());
    EXPECT_TRUE(container.Resolve<modules::people::Primary::IPeopleSystem>());
    // This count comes before the NOBODY lookup on purpose of order: it covers installing and
    // resolving only, and whatever the failed lookup logs can't affect it.
    EXPECT_EQ(log.Count(platform::LogType::Error), 0);

    const auto records = container.Resolve<mps::IPeopleStaticModelsService>();
    // A fatal check, because the next line dereferences the record.
    ASSERT_TRUE(records->FindPeopleStaticModel("VESKO_CLIENT"));
    EXPECT_EQ(records->FindPeopleStaticModel("VESKO_CLIENT")->type, "Client");
    // An unknown id gives null and leaves a message naming that id. The capture was created before
    // the container, so it hears this lookup too.
    EXPECT_EQ(records->FindPeopleStaticModel("NOBODY"), nullptr);
    EXPECT_TRUE(log.Contains("#People# People with id NOBODY wasn't found."));
}

}  // namespace
}  // namespace salon::game::people
