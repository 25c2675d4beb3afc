#include <gtest/gtest.h>

#include "modules/people/PeopleTestWorld.h"
#include "modules/walk/UnitWalkController.h"
#include "modules/wiring/QueueComponents.h"
#include "platform/log/LogCapture.h"

namespace modules::people::test {
namespace {

// The authored test scene: its walkway graph, its queue and its person template, whose machine walks the
// person to the end of the walkway and waits there for "NAVIGATION_COMPLETED".
TEST(PeopleSceneTest, TheAuthoredPersonWalksTheAuthoredGraphAndArrivesOnce) {
    PeopleTestWorld world;
    platform::LogCapture log;
    wiring::RegisterQueueComponents(world.engine.scenes().componentRegistry());
    world.engine.scenes().RegisterScene("TestPeople");
    ASSERT_NE(world.engine.scenes().LoadScene("TestPeople"), nullptr);
    world.pathfinder->Rebuild();
    const auto personTemplate = world.engine.world().FindObjectOfType<PeopleDefaultView>(true);
    ASSERT_NE(personTemplate.Get(), nullptr);
    EXPECT_EQ(personTemplate->gameObject()->name(), "PersonTemplate");
    world.pool->inner = std::make_shared<PeopleViewsPoolDefaultService>(personTemplate, world.engine.world(),
                                                                        world.container.handle(), false);

    const auto person = world.SpawnPerson(1);
    auto* view = PeopleTestWorld::ViewOf(*person);
    ASSERT_NE(view, nullptr);
    // The corner of the walkway is walked as a curve.
    bool curved = false;
    for (int frame = 0; frame < 200; ++frame) {
        world.Frame(0.05f);
        for (const auto& segment : view->Walk()->model().Segments)
            curved = curved || (segment.inUse && segment.isCurve);
    }
    EXPECT_TRUE(curved);
    world.Frames(200, 0.05f);
    EXPECT_NEAR(view->Position().x, 10, 1e-3);
    EXPECT_NEAR(view->Position().z, 10, 1e-3);
    EXPECT_NEAR(std::fabs(platform::Quaternion::Dot(view->Rotation(),
                                                    platform::Quaternion::LookRotation({-1, 0, 0}))),
                1.0f, 1e-4f);
    EXPECT_EQ(PeopleTestWorld::StateOf(*person), "Arrived");
    int arrivals = 0;
    for (const auto& line : log.Messages()) arrivals += line.find("A person arrived") != std::string::npos;
    EXPECT_EQ(arrivals, 1);
}

}  // namespace
}  // namespace modules::people::test
