/*
 * Drives the controller by hand through two independent inputs: a device clock that a test can
 * set, and a frame delta passed to each tick. The clock decides which server time is reported; the
 * deltas decide when the one-second event is raised, so either can move while the other stands
 * still. The fixture listens on the global bus and stores each event with the number of the frame
 * that raised it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/messaging/MessageBus.h"
#include "core/messaging/MessageBusController.h"
#include "data/server/ServerTimeController.h"

namespace data::server {
namespace {

using platform::DateTime;
using platform::TimeSpan;

// Stands still until a test moves it; ticking the controller does not advance it.
class FakeDeviceClock : public IDeviceClock {
  public:
    DateTime UtcNow() const override { return now; }
    TimeSpan LocalUtcOffset() const override { return offset; }
    void Advance(double seconds) { now = now.AddSeconds(seconds); }

    DateTime now = DateTime::FromUnixSeconds(1'700'000'000);
    TimeSpan offset;
};

class ServerTimeControllerTest : public ::testing::Test {
  protected:
    ServerTimeControllerTest() {
        subscription = bus->SubscribeToGlobalBus<ServerTimeController::SecondElapsedEvent>(
            core::messaging::MessageHandler<ServerTimeController::SecondElapsedEvent>(
                [this](const ServerTimeController::SecondElapsedEvent& e) {
                    events.push_back({frame, e.Time});
                }));
    }

    // Runs frames of the given delta; frame numbers count from 1.
    void RunFrames(int count, float delta) {
        for (int i = 0; i < count; ++i) {
            // Both values are set before the tick, because the controller reads the delta, and the
            // handler the frame number, while Tick runs.
            frameDelta = delta;
            ++frame;
            controller.Tick();
        }
    }

    std::vector<int> EventFrames() const {
        std::vector<int> frames;
        for (const auto& e : events) frames.push_back(e.frame);
        return frames;
    }

    struct Raised {
        int frame;
        int time;
    };

    std::shared_ptr<core::messaging::MessageBusController> bus =
        std::make_shared<core::messaging::MessageBusController>(
            std::make_shared<core::messaging::MessageBus>());
    std::shared_ptr<FakeDeviceClock> clock = std::make_shared<FakeDeviceClock>();
    float frameDelta = 0.0f;
    int frame = 0;
    std::vector<Raised> events;
    // Members are initialized in the order they are declared, so the bus and clock passed here
    // must stand above. The delta is read through the lambda, so a later change to `frameDelta`
    // reaches the controller.
    ServerTimeController controller{bus, clock, [this] { return frameDelta; }};
    // Declared last and so destroyed first, while the `events` list that its handler writes to
    // still exists.
    platform::Subscription subscription;
};

TEST_F(ServerTimeControllerTest, BeforeAnyReferenceTheDeviceTimeIsReported) {
    // A reference of 0 means none was set yet, and the device time is passed on unchanged.
    EXPECT_EQ(controller.ServerReferenceTime(), 0);
    EXPECT_EQ(controller.GetServerTimestamp(), 1'700'000'000);
    const core::collections::ITimeProvider& provider = controller;
    EXPECT_EQ(provider.Time(), 1'700'000'000);
    EXPECT_EQ(controller.GetServerTime(), DateTime::FromUnixSeconds(1'700'000'000));
}

TEST_F(ServerTimeControllerTest, FollowsTheServerByTheDeviceClocksWholeSeconds) {
    clock->now = DateTime::FromUnixSeconds(1'700'000'000).AddSeconds(0.3);
    controller.SetServerReferenceTime(1'000'000);
    EXPECT_EQ(controller.ServerReferenceTime(), 1'000'000);
    // The delta is counted from the device time at which the reference was set, so it starts at 0.
    EXPECT_EQ(controller.GetDelta(), 0);

    // Both readings are truncated to whole seconds: 75.9 s later gives 75 or 76 by where they fall.
    clock->Advance(75.9);  // .3 -> 76.2
    EXPECT_EQ(controller.GetDelta(), 76);
    EXPECT_EQ(controller.GetServerTimestamp(), 1'000'076);
    EXPECT_EQ(controller.GetServerTime(), DateTime::FromUnixSeconds(1'000'076));

    clock->now = DateTime::FromUnixSeconds(1'700'000'000).AddSeconds(0.05);
    controller.SetServerReferenceTime(2'000'000);
    clock->Advance(75.9);  // .05 -> 75.95
    EXPECT_EQ(controller.GetServerTimestamp(), 2'000'075);

    // Setting the device clock back moves the result back the same amount.
    clock->Advance(-100);
    // The clock now reads 24.05 s before the even second on which the reference reading was cut.
    // Truncated, that is 25 whole seconds below it, hence -25 and not -24.
    EXPECT_EQ(controller.GetDelta(), -25);
}

TEST_F(ServerTimeControllerTest, HoursDifferenceIsTheTruncatedUtcOffset) {
    struct Case {
        int hours, minutes, expected;
    };
    // Hours and minutes carry the same sign and are added, so {-9, -30} is -9.5 hours. Truncation
    // goes towards zero: -9.5 gives -9, not -10, and minus half an hour gives 0.
    const Case cases[] = {{5, 45, 5}, {5, 30, 5},  {-9, -30, -9}, {-3, 0, -3},
                          {0, 0, 0},  {14, 0, 14}, {0, -30, 0}};
    for (const Case& c : cases) {
        clock->offset = TimeSpan::FromHours(c.hours) + TimeSpan::FromMinutes(c.minutes);
        EXPECT_EQ(controller.GetHoursDifferenceWithServer(), c.expected) << c.hours << ":" << c.minutes;
    }
}

TEST_F(ServerTimeControllerTest, PublishingFrameDoesNotAddItsOwnTime) {
    // Four quarter-second frames gather 1.0; the fifth publishes and adds nothing, so the cycle is five.
    RunFrames(15, 0.25f);
    // A quarter is exact in binary, so four of them make exactly 1.0 and no rounding shifts the
    // frames.
    EXPECT_EQ(EventFrames(), (std::vector<int>{5, 10, 15}));
}

TEST_F(ServerTimeControllerTest, SixtyFramesOfOneSixtiethFireOnTheFrameAfterReachingOneSecond) {
    const float delta = 1.0f / 60.0f;
    // The frame on which single-precision gathering of 1/60 first reaches a second (60 or 61).
    float gathered = 0.0f;
    // Repeats the float sum that the controller makes, so the expected frame comes from the same
    // rounding and is not written in as a fixed number.
    int reached = 0;
    while (gathered < 1.0f) {
        gathered += delta;
        ++reached;
    }
    ASSERT_TRUE(reached == 60 || reached == 61);
    RunFrames(reached, delta);
    // Reaching the second raises nothing yet: a tick looks at what was gathered earlier before it
    // adds its own delta.
    EXPECT_TRUE(events.empty());
    RunFrames(1, delta);
    EXPECT_EQ(EventFrames(), (std::vector<int>{reached + 1}));
}

TEST_F(ServerTimeControllerTest, LongFrameYieldsOneEventPerFollowingFrame) {
    RunFrames(1, 3.0f);
    RunFrames(4, 1.0f / 60.0f);
    // Frame 1 gathers 3.0. Frames 2, 3 and 4 each take one second off and add nothing, and frame 5
    // finds none left and goes back to gathering.
    EXPECT_EQ(EventFrames(), (std::vector<int>{2, 3, 4}));
}

TEST_F(ServerTimeControllerTest, EventCarriesTheServerTimeOnTheGlobalThenLocalBus) {
    std::vector<std::string> order;
    const auto global = bus->SubscribeToGlobalBus<ServerTimeController::SecondElapsedEvent>(
        core::messaging::MessageHandler<ServerTimeController::SecondElapsedEvent>(
            [&](const ServerTimeController::SecondElapsedEvent&) { order.push_back("global"); }));
    const auto local = bus->Subscribe<ServerTimeController::SecondElapsedEvent>(
        core::messaging::MessageHandler<ServerTimeController::SecondElapsedEvent>(
            [&](const ServerTimeController::SecondElapsedEvent&) { order.push_back("local"); }));
    controller.SetServerReferenceTime(500);
    clock->Advance(3);
    // The first frame gathers the second and the next one publishes it, so two frames give a
    // single event.
    RunFrames(2, 1.0f);
    ASSERT_EQ(events.size(), 1u);
    // The reference 500 plus the 3 s by which the device clock moved; the frame deltas add nothing
    // to it.
    EXPECT_EQ(events[0].time, 503);
    EXPECT_EQ(order, (std::vector<std::string>{"global", "local"}));
}

}  // namespace
}  // namespace data::server
