/*
 * Checks a service that finds a component in the engine's world through the tag of its object and,
 * on request, has the container inject what it found. The installer binds the service, which
 * depends on the engine's subsystems being bound in the same container. Bindings are made first,
 * then the container is finalised, then the service is resolved.
 */
#include <gtest/gtest.h>

#include "core/assets/SceneFinderService.h"
#include "core/wiring/SceneFinderModuleInstaller.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"

namespace core {
namespace {

// Counts its injections, which shows whether a lookup asked for one.
struct CityView : platform::Component {
    int injected = 0;
    void Inject(platform::DiContainer&) override { ++injected; }
};
struct Other : platform::Component {};

struct SceneFinderServiceTest : ::testing::Test {
    platform::Engine engine;
    platform::DiContainer container;
    std::shared_ptr<ISceneFinderService> finder;

    SceneFinderServiceTest() {
        engine.BindSubsystems(container);
        const auto object = engine.world().CreateGameObject("Finder");
        object->AddComponent<SceneFinderModuleInstaller>()->InstallBindings(container);
        container.Finalize();
        finder = container.Resolve<ISceneFinderService>();
        // The city is created after the finder was resolved, so a lookup has to search the world
        // as it is at the time of the call.
        const auto city = engine.world().CreateGameObject("City");
        city->SetTag("City");
        city->AddComponent<CityView>();
    }
};

TEST_F(SceneFinderServiceTest, FindsTheComponentOnTheTaggedObjectAndInjectsOnRequest) {
    ASSERT_NE(finder, nullptr);
    const auto plain = finder->FindImplementationWithTag<CityView>("City").Get();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->injected, 0);
    // The flag changes nothing about which component is found: the same one comes back, now
    // injected once.
    EXPECT_EQ(finder->FindImplementationWithTag<CityView>("City", true).Get(), plain);
    EXPECT_EQ(plain->injected, 1);
}

TEST_F(SceneFinderServiceTest, MissingTagOrComponentIsReportedAndAnswersNone) {
    platform::LogCapture log;
    EXPECT_FALSE(finder->FindImplementationWithTag<CityView>("Nope"));
    EXPECT_FALSE(finder->FindImplementationWithTag<Other>("City"));
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Messages()[0], "FATAL: Unable to find sceneobject with tag Nope");
    // Looking for the prefix from position 0 is a test for "starts with". The rest of the type
    // name after "core::" is left open.
    EXPECT_EQ(log.Messages()[1].rfind("FATAL: Unable to find sceneobject with tag City with type core::", 0),
              0u);

    engine.world().Find("City")->SetActive(false);  // only active objects are found
    EXPECT_FALSE(finder->FindImplementationWithTag<CityView>("City"));
}

// The finder's world comes from the container, so an installer on no scene object still builds it; a
// container without the engine's subsystems builds none and says why.
TEST(SceneFinderModuleInstaller, TakesTheWorldFromItsContainerAndNotFromItsObject) {
    platform::Engine engine;
    const auto city = engine.world().CreateGameObject("City");
    city->SetTag("City");
    const auto view = city->AddComponent<CityView>();
    for (const bool withSubsystems : {true, false}) {
        // A fresh log and container for each round, so that neither messages nor bindings from the
        // first round reach the second.
        platform::LogCapture log;
        platform::DiContainer container;
        if (withSubsystems) engine.BindSubsystems(container);
        SceneFinderModuleInstaller installer;
        installer.InstallBindings(container);
        container.Finalize();
        // TryResolve answers null when there is no binding, which is the expected result of the
        // round without subsystems.
        const auto finder = container.TryResolve<ISceneFinderService>();
        EXPECT_EQ(finder != nullptr, withSubsystems);
        EXPECT_EQ(log.ContainsSubstring("The container has no engine world; no scene finder"),
                  !withSubsystems);
        if (finder) {
            EXPECT_EQ(finder->FindImplementationWithTag<CityView>("City").Get(), view.Get());
        }
    }
}

}  // namespace
}  // namespace core
