/*
 * Checks the speed cheat through a real engine's clock, the game-time cheat through a recording
 * time service, and the level providers on plain objects. The rig wires one container with the
 * engine's subsystems and the recorder, then injects the component under test from it. A speed
 * change is read after a Step, a game-time change straight from the recorded calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devtools/cheats/HackLevelProvider.h"
#include "devtools/cheats/SystemHacks.h"
#include "modules/time/Primary/ITimeService.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/GameObject.h"

using devtools::cheats::SystemHacks;

namespace {

// Both recorded methods write to one list, so a test can compare the order of calls across them
// and not just their arguments. The other methods return zero or nothing and leave no trace.
class RecordingTimeService final : public modules::time::Primary::ITimeService {
  public:
    std::vector<std::string> calls;
    int RealTime() const override { return 0; }
    int GameTime() const override { return 0; }
    // std::to_string prints a float with six decimals, so a delta of 0 is recorded as "Tick
    // 0.000000".
    void Tick(float deltaTime) override { calls.push_back("Tick " + std::to_string(deltaTime)); }
    void SetGameTime(int unifiedTime) override {
        calls.push_back("SetGameTime " + std::to_string(unifiedTime));
    }
    void AdvanceGameTime(int) override {}
    std::string ToReadableGameTime(int) const override { return {}; }
    void Register(const platform::Ref<modules::time::Secondary::ITimeScheduled>&) override {}
    void Unregister(const platform::Ref<modules::time::Secondary::ITimeScheduled>&) override {}
    int ConvertFromRealDurationToUnifiedDuration(float) const override { return 0; }
    float ConvertUnifiedDurationToRealSeconds(int) const override { return 0; }
};

struct HacksRig {
    platform::Engine engine;
    std::shared_ptr<platform::DiContainer> container = std::make_shared<platform::DiContainer>();
    std::shared_ptr<RecordingTimeService> time = std::make_shared<RecordingTimeService>();
    platform::Ref<SystemHacks> hacks;

    HacksRig() {
        // The bindings are complete before Finalize, and the component is injected last because it
        // draws its services from this container.
        engine.BindSubsystems(*container);
        container->Bind<modules::time::Primary::ITimeService>().FromInstance(time);
        container->Finalize();
        hacks = engine.world().CreateGameObject("Hacks")->AddComponent<SystemHacks>();
        hacks->Inject(*container);
    }
};

}  // namespace

TEST(SystemHacks, TheGameSpeedScalesTheEngineClockAndIsLogged) {
    HacksRig rig;
    platform::LogCapture log;
    rig.hacks->SetGameSpeed(0);
    // The clock shows the new speed once a step has run: a step of 1.0 at speed 0.5 gives a delta
    // of 0.5.
    rig.engine.Step(1.0f);
    EXPECT_EQ(rig.engine.clock().deltaTime(), 0.0f) << "frozen";
    rig.hacks->SetGameSpeed(0.5f);
    rig.engine.Step(1.0f);
    EXPECT_EQ(rig.engine.clock().deltaTime(), 0.5f);
    rig.hacks->SetGameSpeed(1);
    rig.engine.Step(1.0f);
    EXPECT_EQ(rig.engine.clock().deltaTime(), 1.0f) << "normal speed again";
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"#TIME HACK# Time x0", "#TIME HACK# Time x0.5",
                                                        "#TIME HACK# Time x1"}));
}

TEST(SystemHacks, TheGameTimeIsSetThenTickedWithoutDeltaSoTheChangeIsAnnouncedAtOnce) {
    HacksRig rig;
    rig.hacks->SetGameTime(930);
    EXPECT_EQ(rig.time->calls, (std::vector<std::string>{"SetGameTime 930", "Tick 0.000000"}));
}

TEST(HackLevelProvider, StartsAtOneAndLevelsUpByOne) {
    devtools::cheats::HackLevelProvider provider;
    EXPECT_EQ(provider.GetCurrentLevel(), 1);
    provider.LevelUp();
    provider.LevelUp();
    // One level at the start plus two calls gives 3.
    EXPECT_EQ(provider.GetCurrentLevel(), 3);
    EXPECT_EQ(devtools::cheats::EmployeeSlot3LevelProvider().GetCurrentLevel(), 35);
}
