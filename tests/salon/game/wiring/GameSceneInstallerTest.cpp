/*
 * Checks how the game scene's container is put together and how the general settings reach a
 * container. One test compares the installer's static row table with a fixed order. The fixture
 * then installs real scenes into child containers of one application container, which lets a test
 * throw a scene away and build it again as a restart does. The last test loads the authored
 * settings asset, resolves its records one by one, and then feeds malformed JSON to the parser.
 * The asset root and the installer's trace hook are global state, so both are put back afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/kernel/SettingsAsset.h"
#include "data/server/CallFactory.h"
#include "modules/camera/CameraBounds3d.h"
#include "modules/currency/CallUsePremium.h"
#include "modules/walk/UnitWalkSystem.h"
#include "platform/assets/Resources.h"
#include "platform/camera/SceneCamera.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/GameObject.h"
#include "salon/game/root/GameSystem.h"
#include "salon/game/wiring/CurrencyInstaller.h"
#include "salon/game/wiring/GameSceneInstaller.h"
#include "salon/game/wiring/VeskoGeneralSettingsInstaller.h"

namespace salon::game::root {
namespace {

using Names = std::vector<std::string>;

// Walks the row table once, collecting the names of numbered rows and noting where the unnumbered
// row stands. Moving, adding or dropping an installer therefore has to be matched in the list
// below.
TEST(GameSceneInstallerRows, SixtyFeatureInstallersInTheirOrderWithTheBlueprintLoadersBetween16And17) {
    const Names expected = {"VeskoPeopleGameInstaller",
                            "PeopleModuleInstaller",
                            "ClientsGameInstaller",
                            "EmployeesGameInstaller",
                            "VeskoZonesGameInstaller",
                            "ZonesModuleInstaller",
                            "UpgradesGameInstaller",
                            "SaveCoreInstaller",
                            "SaveGameInstaller",
                            "CurrencyInstaller",
                            "PremiumCurrencyInstaller",
                            "ScheduleGameInstaller",
                            "StatisticsGameInstaller",
                            "TimeGameInstaller",
                            "VeskoCityGameInstaller",
                            "SceneFinderModuleInstaller",
                            "TimedJobsGameDefaultInstaller",
                            "VeskoTimedJobsInstaller",
                            "VeskoBonusInstaller",
                            "VeskoSelectModuleInstaller",
                            "SelectGameInstaller",
                            "CardsModuleInstaller",
                            "CardsGameInstaller",
                            "ManagerGameInstaller",
                            "StylesGameInstaller",
                            "EmotesModuleInstaller",
                            "FinancialSummaryModuleInstaller",
                            "VfxModuleInstaller",
                            "ActorsGameInstaller",
                            "InputModuleInstaller",
                            "CutSceneInstaller",
                            "BoostingGameInstaller",
                            "StoryModuleInstaller",
                            "StoryGameInstaller",
                            "StoryCharacterModuleInstaller",
                            "StoryCharacterGameInstaller",
                            "AwayModuleInstaller",
                            "AwayGameInstaller",
                            "VideoBoosterModuleInstaller",
                            "VideoBoosterGameInstaller",
                            "VeskoGachaSpinGameInstaller",
                            "GameplayEventsInstaller",
                            "VideoModuleInstaller",
                            "VideoGameInstaller",
                            "PurchasesGameInstaller",
                            "ShopGameInstaller",
                            "ShopModuleInstaller",
                            "NotificationsGameInstaller",
                            "SupportDeskInstaller",
                            "QuestsInstaller",
                            "QuestModuleInstaller",
                            "ProfitsMultiplierModuleInstaller",
                            "ProfitsMultiplierGameInstaller",
                            "FlashOfferModuleInstaller",
                            "FlashOfferGameInstaller",
                            "MarketingModuleInstaller",
                            "MarketingGameInstaller",
                            "ReceptionGameInstaller",
                            "PropPeopleGameInstaller",
                            "WaitingServiceGameInstaller"};
    Names numbered;
    int position = 0;
    // Stays -1 if the table has no unnumbered row, which fails the last check.
    int factoryAfter = -1;
    for (const auto& row : wiring::GameSceneInstaller::Rows()) {
        if (row.numbered) {
            numbered.emplace_back(row.name);
            ++position;
        } else {
            // The position counts the numbered rows already passed, so 16 places the factory after
            // SceneFinderModuleInstaller and before TimedJobsGameDefaultInstaller.
            factoryAfter = position;
            // The unnumbered row is required to be built. Numbered rows are not checked for this
            // here, since the table may hold rows that are not built.
            EXPECT_TRUE(row.built()) << row.name;
        }
    }
    EXPECT_EQ(numbered, expected);
    EXPECT_EQ(factoryAfter, 16) << "the blueprint-loader factory comes right after installer 16";
}

// The game scene's installer on a scene object, over an application container with what the server layer
// gives the scene.
struct GameSceneInstallerTest : ::testing::Test {
    // The old root is saved in the initialiser list, before the body replaces it, so the
    // destructor can restore it for the tests that follow.
    GameSceneInstallerTest() : previousRoot(platform::Resources::Root()) {
        platform::Resources::SetRoot(SALON_ASSETS_DIR);
        engine.BindSubsystems(*application);
        // The call factory belongs to the application container, so it outlives any single scene.
        // The restart test depends on that.
        application->Bind<data::server::CallFactory>().AsSingle();
        application->Finalize();
    }
    ~GameSceneInstallerTest() override {
        // The hook is static, and the one set by a test captures that test's local vector by
        // reference. Clearing it keeps a later installation from calling into a vector that is
        // gone.
        wiring::GameSceneInstaller::trace = nullptr;
        platform::Resources::SetRoot(previousRoot);
    }

    // One build of the game scene's container, as a scene load does.
    std::shared_ptr<platform::DiContainer> BuildScene() {
        auto object = engine.world().CreateGameObject("Installers");
        auto root = engine.world().CreateGameObject("GameRoot")->AddComponent<GameSystem>();
        auto camera = engine.world().CreateGameObject("Camera");
        // The camera and its bounds share one object. The installer is handed the bounds but not
        // the camera, and the binding test expects the camera found beside those bounds.
        camera->AddComponent<platform::SceneCamera>();
        auto bounds = camera->AddComponent<modules::camera::CameraBounds3d>();
        auto installer = object->AddComponent<wiring::GameSceneInstaller>();
        // Both references have to be set before Install, which binds the objects they point to.
        installer->gameSystem_ = root;
        installer->cameraBounds3D_ = bounds;
        // The application container is the parent, passed as a raw pointer. It is a fixture member
        // and so outlives the scene containers that the tests hold as locals.
        auto scene = std::make_shared<platform::DiContainer>(application.get());
        scene->Install(*installer);
        scene->Finalize();
        // Kept so that a test can compare what the container resolves with the objects of the
        // latest build, found at the back of each list.
        roots.push_back(root);
        cameras.push_back(bounds);
        return scene;
    }

    // Declared first, so it is constructed before the engine and the containers and can catch what
    // they log, and it is destroyed after them.
    platform::LogCapture log;
    std::filesystem::path previousRoot;
    platform::Engine engine;
    std::shared_ptr<platform::DiContainer> application = std::make_shared<platform::DiContainer>();
    std::vector<platform::Ref<GameSystem>> roots;
    std::vector<platform::Ref<modules::camera::CameraBounds3d>> cameras;
};

TEST_F(GameSceneInstallerTest, BindsTheSceneObjectsThenRunsTheBuiltRowsInOrder) {
    Names ran;
    // The hook goes in before the build because the rows report their names while Install runs.
    wiring::GameSceneInstaller::trace = [&](std::string_view name) { ran.emplace_back(name); };
    const auto scene = BuildScene();

    Names built;
    // The expected names are the built rows in table order, with the unnumbered factory among
    // them. Equality shows that the rows not built are passed over and that nothing runs twice.
    for (const auto& row : wiring::GameSceneInstaller::Rows())
        if (row.built()) built.emplace_back(row.name);
    EXPECT_EQ(ran, built);
    EXPECT_EQ(scene->TryResolve<GameSystem>().Get(), roots.back().Get());
    EXPECT_EQ(scene->TryResolve<modules::camera::CameraBounds3d>().Get(), cameras.back().Get());
    // The expected camera is looked up through the bounds component, the same link the installer
    // has to go by.
    EXPECT_EQ(scene->TryResolve<platform::SceneCamera>().Get(),
              cameras.back()->GetComponent<platform::SceneCamera>().Get());
    const auto walk = scene->TryResolve<modules::walk::UnitWalkSystem>();
    EXPECT_NE(walk, nullptr);
    // Resolving again must give the same pointer; a fresh walk system per request would split the
    // walking units between engines.
    EXPECT_EQ(scene->TryResolve<modules::walk::UnitWalkSystem>(), walk) << "one walk engine";
}

TEST_F(GameSceneInstallerTest, ThePremiumSpendCallStaysCreatableAcrossARestartAndIsBoundOnce) {
    auto first = BuildScene();
    EXPECT_TRUE(wiring::CurrencyInstaller::CallBound());
    // The question goes to the application container and not to the scene, so the binding is
    // expected to live where disposing of a scene cannot remove it.
    EXPECT_TRUE(application->HasBinding<modules::currency::CallUsePremium::Factory>());
    // A restart: the first scene's container goes, the scene is built again.
    first->Dispose();
    first.reset();
    // The installer runs a second time over the same application container, where the call's
    // factory is already bound. It has to leave that binding as it is, which the log check at the
    // end confirms.
    const auto second = BuildScene();
    const auto calls = application->Resolve<data::server::CallFactory>();
    // Created through the application's call factory after the first scene has gone, so it must
    // not depend on anything that scene owned.
    EXPECT_NE(calls->Create<modules::currency::CallUsePremium>(), nullptr);
    EXPECT_FALSE(log.ContainsSubstring("duplicate binding")) << "the factory is not bound a second time";
}

TEST(VeskoGeneralSettings, TheAuthoredAssetGivesEveryRecordItsValuesAndBadMembersKeepDefaults) {
    const auto previous = platform::Resources::Root();
    platform::Resources::SetRoot(SALON_ASSETS_DIR);
    platform::DiContainer container;
    VeskoGeneralSettingsInstaller installer;
    // The loader is given a JSON string holding the asset's path, resolved under the root set
    // above, and not the settings object itself.
    installer.settings = core::kernel::LoadSettingsAsset<VeskoGeneralSettings>(
        nlohmann::ordered_json("settings/general/VeskoGeneralSettings.json"), "test");
    container.Install(installer);
    container.Finalize();
    // The asset has been loaded by now, so the root can go back before the values are read.
    platform::Resources::SetRoot(previous);

    const auto save = container.Resolve<data::save::SaveSettings>();
    EXPECT_EQ(save->localSaveFilePath, "/Save/LocalSave.json");
    EXPECT_EQ(save->minSecondsBetweenRemoteSaves, 300);
    EXPECT_EQ(container.Resolve<modules::time::TimeServiceSettings>()->realSecondsForGameHour, 15);
    // Some records are reached through an interface and others by their own type, so both kinds of
    // binding are covered from here on.
    EXPECT_FLOAT_EQ(container.Resolve<rules::Secondary::IVeskoSelectSettings>()->LongTapTotalTime(), 2.0f);
    EXPECT_FLOAT_EQ(container.Resolve<rules::ZoneTimersSettings>()->waitBaseTime, 30.0f);
    EXPECT_FLOAT_EQ(container.Resolve<rules::BoostingSettings>()->baseEnergy, 100.0f);
    EXPECT_EQ(container.Resolve<modules::away::AwayServiceSettings>()->forcedTime, 60);
    EXPECT_EQ(container.Resolve<modules::zones::Secondary::IZoneSettings>()->BuildSpeedFactors(),
              (std::vector<float>{1, 2, 4, 8}));
    EXPECT_NE(container.Resolve<rules::VeskoPeopleViewsPoolSettings>(), nullptr);
    EXPECT_NE(container.Resolve<rules::VfxSettings>(), nullptr);

    // Started only now, so the message looked for at the end must come from parsing the malformed
    // text and not from loading the asset.
    platform::LogCapture log;
    // Two kinds of damage: a single member of the wrong type inside a valid record, and a number
    // where a whole record should be. Neither stops the parse. The first costs that member alone,
    // and the second leaves a complete record of defaults instead of a null pointer.
    const auto bad = VeskoGeneralSettings::FromJson(nlohmann::ordered_json::parse(
        R"({"selectSettings": {"selectTotalTime": "long"}, "saveSettings": 3})"));
    // These values equal the authored ones, but the asset plays no part here: the parser saw only
    // the text above, so they are the built-in defaults.
    EXPECT_FLOAT_EQ(bad.selectSettings->selectTotalTime, 2.0f);
    EXPECT_EQ(bad.saveSettings->localSaveFilePath, "/Save/LocalSave.json");
    EXPECT_TRUE(log.ContainsSubstring("selectTotalTime"));
}

}  // namespace
}  // namespace salon::game::root
