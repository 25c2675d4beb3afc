#include "platform/engine/Engine.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/audio/AudioLibrary.h"
#include "platform/di/DiContainer.h"
#include "platform/input/Input.h"
#include "platform/log/Guarded.h"
#include "platform/scenes/SceneManager.h"
#include "platform/tween/TweenManager.h"

namespace platform {

// Shared weakly with the hooks' subscriptions, so that one outliving the engine finds nothing to end.
class Engine::HookTable final : public Subscription::Source {
  public:
    struct Hook {
        std::uint64_t id;
        FramePhase phase;
        std::function<void()> run;
    };

    std::uint64_t Add(FramePhase phase, std::function<void()> run) {
        hooks.push_back({++lastId, phase, std::move(run)});
        return lastId;
    }
    void Cancel(std::uint64_t id) override {
        std::erase_if(hooks, [id](const Hook& hook) { return hook.id == id; });
    }
    [[nodiscard]] bool Holds(std::uint64_t id) const {
        return std::any_of(hooks.begin(), hooks.end(), [id](const Hook& hook) { return hook.id == id; });
    }

    std::vector<Hook> hooks;
    std::uint64_t lastId = 0;
};

Engine::Engine()
    : input_(std::make_unique<Input>()),
      scenes_(std::make_unique<SceneManager>(world_, clock_, tickables_)),
      tweens_(std::make_unique<tween::TweenManager>()),
      hooks_(std::make_shared<HookTable>()) {
    // The device store comes first in the application container, so every installer and boot task can
    // resolve it.
    scenes_->SetApplicationContainerSetup(
        [this](DiContainer& container) { application_.BindInto(container); });
    // The first hook of the Input phase, so every later hook and component reads this frame's input.
    inputLatch_ = AddFrameHook(FramePhase::Input, [this] { input_->Latch(); });
    // Likewise the first hook of the Tweens phase.
    tweenUpdate_ = AddFrameHook(FramePhase::Tweens,
                                [this] { tweens_->Update(clock_.deltaTime(), clock_.unscaledDeltaTime()); });
}

Engine::~Engine() {
    tweens_->Clear();
    // Scenes first: their components' teardown may still reach the engine and the containers.
    scenes_->UnloadAll();
    routines_.StopAll();
    world_.ProcessDestroys();
}

audio::AudioLibrary& Engine::audio() {
    if (!audio_) audio_ = std::make_unique<audio::AudioLibrary>(audio::AudioLibrary::Load());
    return *audio_;
}

void Engine::Step(float deltaSeconds) { Step(deltaSeconds, deltaSeconds); }

void Engine::Step(float deltaSeconds, float realDeltaSeconds) {
    inFrame_ = true;
    clock_.Advance(deltaSeconds, realDeltaSeconds);
    RunHooks(FramePhase::Input);
    RunHooks(FramePhase::UiEvents);
    world_.RunStarts();
    RunHooks(FramePhase::Physics);
    world_.RunUpdates();
    tickables_.TickAll();
    scenes_->AdvanceLoads();
    routines_.RunPass(RoutineScheduler::Pass::Routines);
    RunHooks(FramePhase::Tweens);
    world_.RunLateUpdates();
    routines_.RunPass(RoutineScheduler::Pass::EndOfFrame);
    world_.ProcessDestroys();
    inFrame_ = false;
}

Subscription Engine::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    return Subscription(hooks_, hooks_->Add(phase, std::move(hook)));
}

void Engine::RunHooks(FramePhase phase) {
    // A snapshot, since hooks may add or end hooks; one ended meanwhile is skipped, as its owner may be gone.
    const auto hooks = hooks_->hooks;
    for (const auto& hook : hooks) {
        if (hook.phase != phase || !hook.run || !hooks_->Holds(hook.id)) continue;
        Guarded("Frame hook", hook.run);
    }
}

}  // namespace platform
