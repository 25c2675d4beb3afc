/*
 * Runs a TimeScheduledObject under a real TimeService and reads which of its two objects is shown
 * after each jump in time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "modules/time/TimeScheduledObject.h"
#include "modules/time/TimeService.h"
#include "platform/engine/Engine.h"

namespace modules::time {
namespace {

// A scene element with the window 1800 to 2200, switched by a real clock; both its objects start shown.
TEST(TimeScheduledObjectTest, EitherObjectAloneFollowsTheWindowInAndOut) {
    struct Row {
        const char* name;
        bool hasActive;
        bool hasInactive;
    };
    for (const Row& row :
         {Row{"both", true, true}, Row{"active only", true, false}, Row{"inactive only", false, true}}) {
        SCOPED_TRACE(row.name);
        platform::Engine engine;
        auto element = engine.world().CreateGameObject("Sign")->AddComponent<TimeScheduledObject>();
        element->schedule = {{1800, 2200}};
        const auto lit = engine.world().CreateGameObject("Lit");
        const auto unlit = engine.world().CreateGameObject("Unlit");
        // An object left out here still exists in the world, so its flag can be read to show that
        // nobody switches it.
        if (row.hasActive) element->activeObject = lit;
        if (row.hasInactive) element->inactiveObject = unlit;

        TimeService clock({std::make_shared<const TimeService::Settings>(), nullptr, nullptr, {}, nullptr});
        clock.Register(platform::Ref<Secondary::ITimeScheduled>(element));
        // SetGameTime takes effect at the next tick, and a tick of 0 applies it without letting
        // time pass.
        const auto shownAt = [&](int unifiedTime) {
            clock.SetGameTime(unifiedTime);
            clock.Tick(0);
            return std::pair{lit->activeSelf(), unlit->activeSelf()};
        };
        // An object the element does not hold keeps the state it was authored with.
        EXPECT_EQ(shownAt(1700), std::pair(!row.hasActive, true));
        // Inside the window the active object is shown and the inactive one hidden. With "active
        // only" the result is (true, true), since nobody hides `unlit`.
        EXPECT_EQ(shownAt(1801), std::pair(true, !row.hasInactive));
        EXPECT_TRUE(element->IsOnSchedule());
        // 2200 is already outside, so the window's end switches back at once.
        EXPECT_EQ(shownAt(2200), std::pair(!row.hasActive, true));
        EXPECT_FALSE(element->IsOnSchedule());
        // Entering a second time shows that the switch is not used up by the first pass.
        EXPECT_EQ(shownAt(1900), std::pair(true, !row.hasInactive));
    }
}

}  // namespace
}  // namespace modules::time
