/*
 * Installs the game data bindings over four hand-bound services and checks that each model is a
 * single object, reachable through its class and its interface, with its collaborators in place.
 * The services are bound first, then the installer runs, then the container is finalized, and the
 * models are resolved last.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/analytics_events/CapturingAnalyticsProvider.h"
#include "core/json/IJsonSystemJson.h"
#include "data/JsonServiceFixture.h"
#include "data/gamedata/TemplateGameDynamicModel.h"
#include "data/gamedata/TemplateGameStaticModel.h"
#include "data/server/CallSecuritySigner.h"
#include "data/wiring/DIGameDataInstaller.h"
#include "platform/di/DiContainer.h"
#include "platform/prefs/MemoryPreferences.h"

namespace data::gamedata {
namespace {

TEST(DIGameDataInstaller, BindsOneInjectedInstanceOfEachModelUnderItselfAndItsInterface) {
    platform::DiContainer container;
    const auto json = datatest::MakeJsonSystem();
    const auto preferences = std::make_shared<platform::MemoryPreferences>();
    // Stored before the container is built up, so the value is there whenever the static model
    // looks for it; LocalUserId returning "u-7" shows that these preferences reached the model.
    preferences->SetString("lpid", "u-7");
    // The cast gives FromInstance a pointer of the bound interface type instead of the concrete
    // one.
    container.Bind<core::json::IJsonSystem>().FromInstance(
        std::static_pointer_cast<core::json::IJsonSystem>(json));
    container.Bind<platform::IPreferences>().FromInstance(
        std::static_pointer_cast<platform::IPreferences>(preferences));
    container.Bind<data::server::ISecuritySigner>().FromInstance(
        std::static_pointer_cast<data::server::ISecuritySigner>(
            std::make_shared<data::server::CallSecuritySigner>()));
    container.Bind<core::analytics_events::IAnalyticsProvider>().FromInstance(
        std::static_pointer_cast<core::analytics_events::IAnalyticsProvider>(
            std::make_shared<core::analytics_events::CapturingAnalyticsProvider>()));
    wiring::DIGameDataInstaller installer;
    container.Install(installer);
    container.Finalize();

    const auto staticModel = container.Resolve<IGameStaticModel>();
    ASSERT_NE(staticModel, nullptr);
    EXPECT_EQ(staticModel.get(), container.Resolve<TemplateGameStaticModel>().get());
    EXPECT_EQ(staticModel->LocalUserId(), "u-7");

    const auto dynamicModel = container.Resolve<TemplateGameDynamicModel>();
    ASSERT_NE(dynamicModel, nullptr);
    // The cast to the interface comes before the comparison, because an interface part may sit at
    // a different address from the start of the object.
    EXPECT_EQ(static_cast<IGameDynamicModel*>(dynamicModel.get()),
              container.Resolve<IGameDynamicModel>().get());
    // Populates the resolved model in place instead of creating a new one, so the single quest
    // "q1" must show up as a count of 1 on that same object.
    EXPECT_TRUE(
        json->PopulateObject(R"({"quests": {"q1": {"id": "q1"}}})", *dynamicModel));  // bound to the service
    EXPECT_EQ(dynamicModel->GetQuestsCount(), 1);
}

}  // namespace
}  // namespace data::gamedata
