#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/di/TickableList.h"
#include "platform/engine/ApplicationState.h"
#include "platform/engine/FramePhase.h"
#include "platform/engine/IFrameHooks.h"
#include "platform/engine/Screen.h"
#include "platform/objects/World.h"
#include "platform/routines/RoutineScheduler.h"
#include "platform/subscription/Subscription.h"
#include "platform/time/Clock.h"

namespace platform {

class DiContainer;
class GestureRecognizer;
class ITickable;
class Input;
class SceneManager;
namespace tween {
class TweenManager;
}
namespace audio {
class AudioLibrary;
}

// The engine stand-in: the clock and the frame. It owns the world (every live object), the scenes, the
// routines and the application state, and runs them in a fixed order. There is no global engine: components
// reach their world through GetWorld(), and through it the services the engine lends it (WorldServices), one
// typed accessor each. The subsystems (clock, routines, world, scenes, application state, input, gestures,
// screen, tweens, audio, frame hooks) are bound into the application container, so installers and injected
// objects take them from there instead of reaching through the engine.
//
// One frame (Step), always in this order:
//   1. clocks advance (frameCount, time, deltaTime, real time)
//   2. Input frame hooks (input latching), then UiEvents frame hooks (event systems)
//   3. Start of every live, enabled component not started yet; then the Physics frame hooks; then Update
//      of every live, enabled component; both in registration order (the order components became live)
//   4. Tick of the container tickables, in registration order; then the Pathfinding frame hooks
//   5. background scene loads advance one step (a load that finishes builds its scene here)
//   6. routine pass: every routine whose wait is due resumes, in start order
//   7. Tweens frame hooks: the tween library's update first
//   8. LateUpdate of every live, enabled component
//   9. end-of-frame pass: routines waiting for the end of the frame resume
//  10. deferred destroys (Destroy calls of this frame, and of the destroys they cause); objects torn down
//      earlier in the frame (scene unloads) are released here as well
//  11. Present frame hooks: the front end draws the frame; its time is measured apart from the frame's
class Engine final : public IFrameHooks {
  public:
    Engine();
    ~Engine() override;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // One frame with the same scaled-source and real delta, or with a separate real-time delta.
    void Step(float deltaSeconds);
    void Step(float deltaSeconds, float realDeltaSeconds);
    const Clock& clock() const { return clock_; }
    void SetTimeScale(float scale) { clock_.SetTimeScale(scale); }
    bool isInFrame() const { return inFrame_; }
    // Keyboard, mouse and touch, latched by the first Input frame hook of every frame.
    Input& input() { return *input_; }
    const Input& input() const { return *input_; }
    // Swipes, pinches and taps recognised from each frame's latched touches.
    GestureRecognizer& gestures() { return *gestures_; }

    // The device screen: size, safe area, dpi, orientation, sorting layers. The front end (or a test) sets
    // it.
    Screen& screen() { return *screen_; }
    const Screen& screen() const { return *screen_; }
    // Wall-clock seconds the last Step spent in its phases before the present phase, and in that phase.
    double lastFrameSeconds() const { return lastFrameSeconds_; }
    double lastPresentSeconds() const { return lastPresentSeconds_; }
    // The tween library, updated in the Tweens phase with this frame's scaled and real deltas.
    tween::TweenManager& tweens() { return *tweens_; }
    // The audio clips and mixers, read from the assets' audio manifest at the first use.
    audio::AudioLibrary& audio();

    // Hooks run at a fixed point of every frame, in the order added, until their subscription ends.
    Subscription AddFrameHook(FramePhase phase, std::function<void()> hook) override;

    // Container tickables: ticked after the component updates, in registration order; expired ones drop out.
    void AddTickable(std::weak_ptr<ITickable> tickable) { tickables_.Add(std::move(tickable)); }
    void RemoveTickable(const ITickable* tickable) { tickables_.Remove(tickable); }

    World& world() { return world_; }
    const World& world() const { return world_; }
    SceneManager& scenes() { return *scenes_; }
    const SceneManager& scenes() const { return *scenes_; }
    ApplicationState& application() { return application_; }
    const ApplicationState& application() const { return application_; }
    RoutineScheduler& routines() { return routines_; }

    // Binds the subsystems above (clock, routines, world, scenes, application state, input, gestures,
    // screen, tweens, audio, frame hooks) into a container; the application container gets them on creation,
    // and a test's own container can get them the same way.
    void BindSubsystems(DiContainer& container);

  private:
    class HookTable;

    void RunHooks(FramePhase phase);

    Clock clock_;
    RoutineScheduler routines_{clock_};
    std::shared_ptr<Input> input_;
    World world_{routines_};
    TickableList tickables_;
    // Before the scenes: the application container (held by the scenes) binds it without owning it.
    ApplicationState application_{world_};
    std::unique_ptr<SceneManager> scenes_;
    std::shared_ptr<Screen> screen_ = std::make_shared<Screen>();
    std::shared_ptr<tween::TweenManager> tweens_;
    std::shared_ptr<audio::AudioLibrary> audio_;
    std::shared_ptr<GestureRecognizer> gestures_;
    bool inFrame_ = false;
    double lastFrameSeconds_ = 0;
    double lastPresentSeconds_ = 0;
    std::shared_ptr<HookTable> hooks_;
    Subscription inputLatch_;
    Subscription tweenUpdate_;
};

}  // namespace platform
