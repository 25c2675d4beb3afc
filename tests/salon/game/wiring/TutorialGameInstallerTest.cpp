/*
 * Installs the tutorial module into a real container beside a game root, a clock and an account
 * record, then checks the links between them. A TIME_FLOW lock on the gate must stop the clock
 * that the root drives, and disposing of the root must release the gate's locks. The other tests
 * check the services bound, the controller made for an id, and the account flag held by a running
 * tutorial. Every test builds its own InstalledTutorials, whose constructor leaves the container
 * ready but does not start the root.
 */
#include <gtest/gtest.h>

#include "data/account/UserModel.h"
#include "modules/time/TimeService.h"
#include "modules/tutorials/Primary/ITutorialsService.h"
#include "modules/tutorials/TutorialsService.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "salon/game/root/GameSystem.h"
#include "salon/game/tutorials/VeskoTutorialController.h"
#include "salon/game/tutorials/VeskoTutorialsHelper.h"
#include "salon/game/tutorials/pointers/PointerServices.h"
#include "salon/game/wiring/TutorialGameInstaller.h"

namespace {

using namespace salon::game::tutorials;

// The installer on a scene object beside a game root and a real clock; the settings component in the scene.
struct InstalledTutorials {
    // Declared first and so destroyed last, after the container and the reference to a root that
    // lives in this engine's world.
    platform::Engine engine;
    platform::DiContainer container;
    platform::Ref<salon::game::root::GameSystem> root;
    std::shared_ptr<modules::time::TimeService> clock =
        std::make_shared<modules::time::TimeService>(modules::time::TimeService::Ports{
            std::make_shared<const modules::time::TimeServiceSettings>(), nullptr, nullptr, {}, nullptr});
    std::shared_ptr<data::account::UserModel> user = std::make_shared<data::account::UserModel>();

    InstalledTutorials() {
        // Placed in the world before the installer runs. The installer is given no reference to
        // it, so it has to find the component in the scene.
        auto settings = engine.world().CreateGameObject("Tutorials")->AddComponent<TutorialSettings>();
        settings->tutorials_.push_back({eVeskoTutorial::INTRO, 4, {}, 0});
        root = engine.world().CreateGameObject("GameRoot")->AddComponent<salon::game::root::GameSystem>();
        // The root, the user and the clock are bound as existing instances, so the tests can watch
        // through their own members the same objects that the container hands out.
        container.Bind<salon::game::root::GameSystem>().FromInstance(root);
        container.Bind<data::account::UserModel>().FromInstance(user);
        container.Bind<modules::time::Primary::ITimeService>().FromInstance(
            std::shared_ptr<modules::time::Primary::ITimeService>(clock));
        auto installer = engine.world()
                             .CreateGameObject("Installers")
                             ->AddComponent<salon::game::wiring::TutorialGameInstaller>();
        container.Install(*installer);
        container.Finalize();
        // The root was created by hand before anything was bound, so it gets its dependencies now
        // that the container is final.
        container.Inject(root);
    }
};

TEST(TutorialGameInstallerTest, TheGateHoldsTheRootsClockWhileTimeFlowIsLockedAndItsDisposeFreesIt) {
    InstalledTutorials s;
    const auto gate = s.container.Resolve<VeskoTutorialsHelper>();
    ASSERT_TRUE(gate);
    s.clock->SetGameTime(1200);
    s.clock->Tick(0);
    s.root->Initialize();
    s.root->StartGame();
    gate->EnableTutorialLock(eTutorialLock::TIME_FLOW);
    // Five frames of one second each pass while TIME_FLOW is locked, and the clock must not move
    // from 1200.
    for (int frame = 0; frame < 5; ++frame) s.engine.Step(1.0f);
    EXPECT_EQ(s.clock->GameTime(), 1200);
    gate->EnableTutorialLock(eTutorialLock::MAIN_MENU);  // read by nothing
    gate->DisableAllTutorialLocks();
    s.engine.Step(1.0f);
    // One free second moves the clock by 4. The locked seconds are lost and not caught up: had the
    // five been saved, the clock would stand at 1224.
    EXPECT_EQ(s.clock->GameTime(), 1204);

    gate->EnableTutorialLock(eTutorialLock::TIME_FLOW);
    // The gate is not disposed of here directly. Its lock goes because the root's Dispose reaches
    // it, so the lock is taken again just before to leave something to release.
    s.root->Dispose();
    EXPECT_TRUE(gate->Locks().empty());
}

TEST(TutorialGameInstallerTest, BindsTheModuleOverTheScenesSettingsAndMakesTheControllerOfEachId) {
    InstalledTutorials s;
    EXPECT_TRUE(s.container.Resolve<modules::tutorials::Primary::ITutorialsService>());
    EXPECT_TRUE(s.container.Resolve<IScreenPointerService>());
    EXPECT_TRUE(s.container.Resolve<IWorldPointerService>());
    const auto settings = s.container.Resolve<modules::tutorials::Secondary::ITutorialSettingsProvider>();
    // The list holds the one entry the constructor pushed, with its enum value turned into the id
    // text INTRO.
    ASSERT_EQ(settings->GetTutorials().size(), 1u);
    EXPECT_EQ(settings->GetTutorials()[0]->Id(), "INTRO");
    EXPECT_EQ(settings->GetTutorials()[0]->Steps(), 4);

    // The choice goes by id text and does not depend on the settings: MINIGAME and MARKETING get
    // their controllers although the scene lists only INTRO. An unknown id gives null, so a caller
    // has to check the result.
    const auto factory = s.container.Resolve<modules::tutorials::TutorialControllerFactory>();
    EXPECT_EQ(factory->Create("Unknown", nullptr), nullptr);
    EXPECT_TRUE(std::dynamic_pointer_cast<Intro_TutorialController>(factory->Create("INTRO", nullptr)));
    EXPECT_TRUE(std::dynamic_pointer_cast<MiniGame_TutorialController>(factory->Create("MINIGAME", nullptr)));
    EXPECT_TRUE(
        std::dynamic_pointer_cast<Marketing_TutorialController>(factory->Create("MARKETING", nullptr)));
    // Without stories nothing is played: INTRO is not due and the gate starts nothing.
    EXPECT_FALSE(s.container.Resolve<VeskoTutorialsHelper>()->TryStartAnyTutorial());
}

// The idle restart reads the account record's tutorial flag: a game tutorial holds it while it runs.
TEST(TutorialGameInstallerTest, ARunningTutorialHoldsTheAccountsTutorialFlagUntilItFinishes) {
    InstalledTutorials s;
    const auto factory = s.container.Resolve<modules::tutorials::TutorialControllerFactory>();
    const auto intro = factory->Create("INTRO", nullptr);
    ASSERT_TRUE(intro);
    // Creating the controller must leave the flag alone; it goes up with Start and comes down with
    // Finish.
    EXPECT_FALSE(s.user->IsTutorialRunning());
    intro->Start();
    EXPECT_TRUE(s.user->IsTutorialRunning());
    intro->Finish();
    EXPECT_FALSE(s.user->IsTutorialRunning());
}

}  // namespace
