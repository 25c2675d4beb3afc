#include "platform/engine/Engine.h"

#include <algorithm>

#include "platform/audio/AudioLibrary.h"
#include "platform/di/DiContainer.h"
#include "platform/input/Input.h"
#include "platform/log/Guarded.h"
#include "platform/scenes/SceneManager.h"
#include "platform/tween/TweenManager.h"

namespace platform {

Engine::Engine()
    : input_(std::make_unique<Input>()),
      scenes_(std::make_unique<SceneManager>(world_, clock_, tickables_)),
      tweens_(std::make_unique<tween::TweenManager>()) {
    // The device store comes first in the application container, so every installer and boot task can
    // resolve it.
    scenes_->SetApplicationContainerSetup(
        [this](DiContainer& container) { application_.BindInto(container); });
    // The first hook of the Input phase, so every later hook and component reads this frame's input.
    AddFrameHook(FramePhase::Input, [this] { input_->Latch(); });
    // Likewise the first hook of the Tweens phase.
    AddFrameHook(FramePhase::Tweens,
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

int Engine::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    const int id = nextHookId_++;
    hooks_.push_back({id, phase, std::move(hook)});
    return id;
}

void Engine::RemoveFrameHook(int id) {
    std::erase_if(hooks_, [id](const Hook& hook) { return hook.id == id; });
}

void Engine::RunHooks(FramePhase phase) {
    const auto hooks = hooks_;
    for (const auto& hook : hooks) {
        if (hook.phase != phase || !hook.run) continue;
        Guarded("Frame hook", hook.run);
    }
}

}  // namespace platform
