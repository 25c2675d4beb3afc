/*
 * Runs the engine's frames and checks the order of work within a frame, how drawing time counts
 * towards the clocks, and the pace of frames without a display. One test steps the engine by hand
 * with hooks on three phases; the other two attach a front end and let the loop call Step with the
 * delta it supplies. Those two run in real time, so they set bounds on the clocks instead of
 * expecting exact values.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/frontend/FrameLoop.h"
#include "platform/frontend/HeadlessFrontEnd.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// A front end whose drawing takes `drawTime`, and that quits the application at a given poll.
class SlowFrontEnd final : public IFrontEnd {
  public:
    // Polls are counted from 1, so the default of -1 matches none of them and the front end does
    // not quit.
    explicit SlowFrontEnd(std::chrono::milliseconds drawTime, int quitAtPoll = -1)
        : drawTime_(drawTime), quitAtPoll_(quitAtPoll) {}
    // Must come before the first poll that quits, since PollEvents reaches the application through
    // the pointer stored here.
    void Attach(Engine& engine) override {
        engine_ = &engine;
        present_ =
            engine.AddFrameHook(FramePhase::Present, [this] { std::this_thread::sleep_for(drawTime_); });
    }
    void PollEvents() override {
        if (++polls_ == quitAtPoll_) engine_->application().Quit();
    }
    void WaitForNextFrame(TimePoint) override {}
    std::string_view name() const override { return "slow"; }

  private:
    std::chrono::milliseconds drawTime_;
    int quitAtPoll_;
    int polls_ = 0;
    Engine* engine_ = nullptr;
    Subscription present_;
};

TEST(FrameLoopTest, ThePresentPhaseRunsLastAfterTheFramesDestroys) {
    Engine engine;
    std::vector<std::string> trace;
    auto doomed = engine.world().CreateGameObject("Doomed");
    std::vector<Subscription> hooks;
    for (const auto& [phase, name] :
         std::vector<std::pair<FramePhase, std::string>>{{FramePhase::Present, "present"},
                                                         {FramePhase::Tweens, "tweens"},
                                                         {FramePhase::Input, "input"}}) {
        // The hooks are added in the order Present, Tweens, Input, so the expected trace can only
        // come from ordering by phase. Phase and name are copied because the list being looped
        // over is gone by the time Step runs.
        hooks.push_back(engine.AddFrameHook(phase, [&trace, &engine, &doomed, phase = phase, name = name] {
            trace.push_back(name + (doomed ? "" : " (destroyed)"));
            if (phase == FramePhase::Tweens && doomed) engine.world().Destroy(*doomed.Get());
            if (phase == FramePhase::Present) {
                EXPECT_TRUE(engine.isInFrame());
            }
        }));
    }
    engine.Step(0.016f);
    EXPECT_EQ(trace, (std::vector<std::string>{"input", "tweens", "present (destroyed)"}));
}

TEST(FrameLoopTest, ASlowDrawingSlowsTheFrameRateButNotTheGameClock) {
    Engine engine;
    SlowFrontEnd frontEnd(30ms, 6);
    frontEnd.Attach(engine);
    FrameLoop loop(engine, frontEnd);
    const auto started = std::chrono::steady_clock::now();
    const long frames = loop.Run([] { return true; }, [&](float delta) { engine.Step(delta); });
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    EXPECT_EQ(frames, 5) << "the quit heard before the sixth frame ends the loop";
    // Four full frames of drawing lie between the first frame's start and the last's.
    EXPECT_GE(engine.clock().time(), 4 * 0.030f);
    // The extra millisecond allows for rounding between the float clock and the double stopwatch.
    EXPECT_LE(engine.clock().time(), elapsed + 0.001);
    // The engine's own frame time leaves the drawing out.
    EXPECT_GE(engine.lastPresentSeconds(), 0.030);
    EXPECT_LT(engine.lastFrameSeconds(), engine.lastPresentSeconds());
}

TEST(FrameLoopTest, HeadlessFramesArePacedToSixtyPerSecond) {
    Engine engine;
    HeadlessFrontEnd frontEnd;
    frontEnd.Attach(engine);
    FrameLoop loop(engine, frontEnd);
    // The condition holds 13 times, for left from 13 down to 1, and 13 frames have 12 gaps: 12 /
    // 60 = 0.2 s.
    int left = 13;
    const long frames = loop.Run([&] { return left-- > 0; }, [&](float delta) { engine.Step(delta); });
    EXPECT_EQ(frames, 13);
    // Twelve frame periods at least between the first frame and the last.
    EXPECT_GE(engine.clock().time(), 12.0f / 60.0f - 0.001f);
}

}  // namespace
}  // namespace platform
