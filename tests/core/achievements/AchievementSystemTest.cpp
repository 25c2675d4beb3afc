/*
 * Drives the Android and iOS achievement systems against a scripted platform SDK and checks return
 * values, published events and the calls sent. The fixture holds the id table, the bus and the
 * SDK, turns bus events into text lines, and builds a system with Make, which also initialises it.
 * Tests set the SDK's switches, call the system, then read the events list and the SDK's call log.
 * The last test gets its system from the dependency injection container instead.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/achievements/AchievementProgressUpdatedEvent.h"
#include "core/achievements/AchievementUnlockedEvent.h"
#include "core/achievements/AndroidAchievementSystem.h"
#include "core/achievements/IAchievementsContainer.h"
#include "core/achievements/iOSAchievementSystem.h"
#include "core/messaging/MessageBus.h"
#include "core/wiring/DiAchievementSystemInstaller.h"
#include "platform/di/DiContainer.h"
#include "platform/outside/ScriptedAchievementsSdk.h"

namespace core {
namespace {

// The rows cover different outcomes: "first_cut" and "hundred_clients" exist on the scripted
// platform, while "unknown_there" has a native id that the fixture never adds there.
struct MapContainer : IAchievementsContainer {
    std::map<std::string, std::string> ids{{"first_cut", "CgkI_cut"},
                                           {"hundred_clients", "CgkI_100"},
                                           {"unknown_there", "CgkI_missing"},
                                           {"unmapped", ""}};
    std::string GetAchivementNativeId(const std::string& name) const override {
        const auto it = ids.find(name);
        return it == ids.end() ? std::string() : it->second;
    }
};

struct AchievementSystemTest : ::testing::Test {
    std::shared_ptr<MapContainer> ids = std::make_shared<MapContainer>();
    std::shared_ptr<messaging::MessageBus> bus = std::make_shared<messaging::MessageBus>();
    std::shared_ptr<platform::outside::ScriptedAchievementsSdk> platform =
        std::make_shared<platform::outside::ScriptedAchievementsSdk>();
    // Must stay above the two subscriptions: their handlers write into it through the captured
    // this, and members are destroyed in reverse order, so the subscriptions go first.
    std::vector<std::string> events;
    platform::Subscription unlocked = bus->Subscribe<AchievementUnlockedEvent>(
        messaging::MessageHandler<AchievementUnlockedEvent>([this](const AchievementUnlockedEvent& e) {
            events.push_back("unlocked " + e.Id + " " + e.NativeId);
        }));
    platform::Subscription progressed = bus->Subscribe<AchievementProgressUpdatedEvent>(
        messaging::MessageHandler<AchievementProgressUpdatedEvent>(
            [this](const AchievementProgressUpdatedEvent& e) {
                // Gives lines such as "progress hundred_clients CgkI_100 60". The number is the
                // step of this one call, not the running total.
                events.push_back("progress " + e.Id + " " + e.NativeId + " " +
                                 std::to_string(e.ProgressDelta));
            }));

    AchievementSystemTest() {
        platform->Add("CgkI_cut");
        // The second argument makes this a 100-step achievement, so 60 steps read as 60 percent
        // and 60 + 40 unlocks it.
        platform->Add("CgkI_100", 100);
    }

    // Initialize already asks the platform for the achievements when the player is signed in, so a
    // test that changes how the platform behaves at the first load must set the switch before
    // calling Make.
    template <class System>
    std::shared_ptr<System> Make() {
        auto system = std::make_shared<System>(ids, bus, platform);
        system->Initialize();
        return system;
    }
};

TEST_F(AchievementSystemTest, SignedOutEveryOperationIsANoOp) {
    // Set before Make, otherwise the load during initialisation would already be in the log.
    platform->authenticated = false;
    const auto system = Make<AndroidAchievementSystem>();
    EXPECT_FALSE(system->Unlock("first_cut"));
    EXPECT_FALSE(system->AddProgress("hundred_clients", 5));
    EXPECT_FALSE(system->IsUnlocked("first_cut"));
    EXPECT_EQ(system->GetProgress("first_cut"), 0.0);
    EXPECT_TRUE(platform->log.Calls().empty()) << "nothing was sent, not even the first load";
    EXPECT_TRUE(events.empty());
}

TEST_F(AchievementSystemTest, ReadsNeedTheFirstLoadAndAMappedId) {
    // The load sent by Initialize gets no answer, so the system has no data and its reads must
    // come back negative.
    platform->answerLoads = false;
    const auto system = Make<AndroidAchievementSystem>();
    platform->Add("CgkI_cut");  // already unlocked on the platform, but nothing is loaded yet
    EXPECT_FALSE(system->IsUnlocked("first_cut"));
    EXPECT_FALSE(system->FindAchievement("first_cut"));

    platform->answerLoads = true;
    system->RefreshAchievements();
    EXPECT_TRUE(system->FindAchievement("first_cut"));
    // Data is loaded by now, so these refusals come from the names themselves and not from a
    // missing load. Writes are refused as well as reads.
    EXPECT_FALSE(system->FindAchievement("unmapped"));
    EXPECT_FALSE(system->FindAchievement(""));
    EXPECT_FALSE(system->Unlock("unmapped"));
    EXPECT_FALSE(system->AddProgress("", 1));

    platform->answerLoads = false;
    system->RefreshAchievements();
    EXPECT_TRUE(system->FindAchievement("first_cut")) << "a load without an answer keeps what was loaded";
}

TEST_F(AchievementSystemTest, UnlockPublishesOnceConfirmedAndReloads) {
    const auto system = Make<AndroidAchievementSystem>();
    // True means only that the request went out. The event is there right after the call because
    // the scripted platform has confirmed by then.
    EXPECT_TRUE(system->Unlock("first_cut"));
    EXPECT_EQ(events, (std::vector<std::string>{"unlocked first_cut CgkI_cut"}));
    // Reads true without a RefreshAchievements call here, since a confirmed unlock loads the list
    // again.
    EXPECT_TRUE(system->IsUnlocked("first_cut"));
    EXPECT_EQ(system->GetProgress("first_cut"), 100.0);

    // A request the platform refuses publishes nothing, though it was sent.
    events.clear();
    EXPECT_TRUE(system->Unlock("unknown_there"));
    EXPECT_TRUE(events.empty());
}

TEST_F(AchievementSystemTest, AndroidIncrementsStepsAndUnlocksWhenTheyReachTheWhole) {
    const auto system = Make<AndroidAchievementSystem>();
    EXPECT_TRUE(system->AddProgress("hundred_clients", 60));
    EXPECT_EQ(system->GetProgress("hundred_clients"), 60.0);
    EXPECT_TRUE(system->AddProgress("hundred_clients", 40));
    // Progress comes before the unlock it causes, and the second line carries 40, the delta,
    // rather than the total of 100.
    EXPECT_EQ(events, (std::vector<std::string>{"progress hundred_clients CgkI_100 60",
                                                "progress hundred_clients CgkI_100 40",
                                                "unlocked hundred_clients CgkI_100"}));
    EXPECT_EQ(platform->log.Texts().back(), "loadAchievements");
    // Index 3 fits the sequence load, increment by 60, reload, increment by 40; the entry at the
    // end is the reload after the second increment.
    EXPECT_EQ(platform->log.Texts()[3], "incrementAchievement id=CgkI_100 steps=i:40");
}

TEST_F(AchievementSystemTest, IOSReportsTheGivenProgressAsThePercentage) {
    const auto system = Make<iOSAchievementSystem>();
    // The value is a percentage here, so 30 works on an achievement that was added without a step
    // count, and 100 unlocks it.
    EXPECT_TRUE(system->AddProgress("first_cut", 30));
    EXPECT_EQ(system->GetProgress("first_cut"), 30.0);
    EXPECT_FALSE(system->IsUnlocked("first_cut"));
    EXPECT_TRUE(system->AddProgress("first_cut", 100));
    EXPECT_TRUE(system->IsUnlocked("first_cut"));
    EXPECT_EQ(events.back(), "unlocked first_cut CgkI_cut");
}

struct ExampleInstaller : DiAchievementSystemInstaller {
    void InstallAndroidContainer(platform::DiContainer& container) override {
        container.Bind<IAchievementsContainer>().FromInstance(std::make_shared<MapContainer>());
    }
    // Binds nothing, as the test below resolves only the Android system.
    void InstalliOSContainer(platform::DiContainer&) override {}
};

TEST_F(AchievementSystemTest, TheInstallerBindsTheAndroidSystemAndLoadsAtInitialisation) {
    platform::DiContainer container;
    container.Bind<messaging::IMessageBus>().FromInstance(bus);
    container.Bind<platform::outside::IAchievementsSdk>().FromInstance(platform);
    ExampleInstaller installer;
    installer.InstallBindings(container);
    container.Finalize();
    const auto system = container.Resolve<IAchievementSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system, container.Resolve<AndroidAchievementSystem>());
    // A single load although the system was resolved twice: both types lead to one instance, which
    // is initialised once.
    EXPECT_EQ(platform->log.Texts(), (std::vector<std::string>{"loadAchievements"}));
}

}  // namespace
}  // namespace core
