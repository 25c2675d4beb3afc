/*
 * Installs the zones bindings into a container whose game data holds one chair record, then checks
 * what the container resolves. That record is followed by pointer from the zones map, through the
 * records service, into a model made by the model factory. The listener proxy must be one object
 * under its own type and under both of its interfaces. The save service is asked without any
 * earlier load, and must then refuse saving and return nothing.
 */
#include <gtest/gtest.h>

#include <memory>

#include "modules/zones/Secondary/ISlotControllerFactory.h"
#include "modules/zones/Secondary/IZoneModelFactory.h"
#include "modules/zones/Secondary/IZoneStaticModelsService.h"
#include "modules/zones/Secondary/IZoneTimedJobEffectsService.h"
#include "modules/zones/Secondary/IZonesEventsListenerProxy.h"
#include "platform/di/DiContainer.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/game/wiring/VeskoZonesGameInstaller.h"
#include "salon/game/zones/VeskoZonesEventsListenerProxy.h"
#include "salon/rules/jobs/IStyleJobDurationProvider.h"
#include "salon/rules/zones/Secondary/IZonesSystemSaveService.h"
#include "salon/rules/zones/VeskoZoneModel.h"

namespace salon::game::zones {
namespace {

TEST(VeskoZonesGameInstallerTest, BindsTheZoneRecordsTheProxyAndTheSaveService) {
    auto staticModel = std::make_shared<VeskoGameStaticModel>();
    auto chair = std::make_shared<rules::VeskoZoneStaticModel>();
    chair->id = "B_CHAIR_CUT_1";
    staticModel->zones["B_CHAIR_CUT_1"] = chair;
    auto container = std::make_shared<platform::DiContainer>();
    // The game data is bound first, then the installer runs, and Finalize closes the setup before
    // anything is resolved.
    container->Bind<VeskoGameStaticModel>().FromInstance(staticModel);
    wiring::VeskoZonesGameInstaller installer;
    container->Install(installer);
    container->Finalize();

    const auto records = container->TryResolve<modules::zones::Secondary::IZoneStaticModelsService>();
    ASSERT_NE(records, nullptr);
    // Pointer equality: the service must return the very record from the game data, not an equal
    // copy.
    EXPECT_EQ(records->FindZoneStaticModel("B_CHAIR_CUT_1"), chair);
    EXPECT_EQ(records->FindZoneStaticModel("B_MISSING"), nullptr);

    const auto models = container->TryResolve<modules::zones::Secondary::IZoneModelFactory>();
    ASSERT_NE(models, nullptr);
    // The first argument is the id of the new zone, the second the id of its record; the cast also
    // proves that the factory makes the salon's own model class.
    const auto model =
        std::dynamic_pointer_cast<rules::VeskoZoneModel>(models->Create("chair_1", "B_CHAIR_CUT_1"));
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->zoneStaticModel, chair);
    EXPECT_NE(container->TryResolve<modules::zones::Secondary::ISlotControllerFactory>(), nullptr);
    EXPECT_NE(container->TryResolve<modules::zones::Secondary::IZoneTimedJobEffectsService>(), nullptr);
    EXPECT_NE(container->TryResolve<rules::IStyleJobDurationProvider>(), nullptr);

    const auto proxy = container->TryResolve<VeskoZonesEventsListenerProxy>();
    ASSERT_NE(proxy, nullptr);
    // Casting to the interface adjusts the pointer to that base of the proxy, so equal addresses
    // mean that the interface and the concrete type lead to the same object.
    EXPECT_EQ(container->TryResolve<modules::zones::Secondary::IZonesEventsListenerProxy>().get(),
              static_cast<modules::zones::Secondary::IZonesEventsListenerProxy*>(proxy.get()));
    EXPECT_EQ(container->TryResolve<rules::Secondary::IVeskoZonesEventsListenerProxy>().get(),
              static_cast<rules::Secondary::IVeskoZonesEventsListenerProxy*>(proxy.get()));

    const auto zonesSave = container->TryResolve<rules::Secondary::IZonesSystemSaveService>();
    ASSERT_NE(zonesSave, nullptr);
    EXPECT_FALSE(zonesSave->SaveAllowed());
    EXPECT_TRUE(zonesSave->Save().empty());
}

}  // namespace
}  // namespace salon::game::zones
