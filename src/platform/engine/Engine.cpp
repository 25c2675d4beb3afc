#include "platform/engine/Engine.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <utility>

#include "platform/audio/AudioLibrary.h"
#include "platform/di/DiContainer.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/input/Input.h"
#include "platform/log/Guarded.h"
#include "platform/scenes/SceneManager.h"
#include "platform/tween/TweenManager.h"

namespace platform {
namespace {

// A binding of an engine member: the engine outlives the application container, which its scenes hold.
template <typename T>
std::shared_ptr<T> Unowned(T& member) {
    return std::shared_ptr<T>(std::shared_ptr<T>(), &member);
}

}  // namespace

// Shared weakly with the hooks' subscriptions, so that one outliving the engine finds nothing to end.
class Engine::HookTable final : public Subscription::Source {
  public:
    struct Hook {
        std::uint64_t id;
        FramePhase phase;
        // Boxed, so a hook that adds hooks keeps running while the list grows.
        std::unique_ptr<std::function<void()>> run;
    };

    std::uint64_t Add(FramePhase phase, std::function<void()> run) {
        hooks.push_back({++lastId, phase, std::make_unique<std::function<void()>>(std::move(run))});
        return lastId;
    }
    void Cancel(std::uint64_t id) override {
        const auto found = std::ranges::lower_bound(hooks, id, {}, &Hook::id);
        if (found == hooks.end() || found->id != id) return;
        if (running > 0) ended.push_back(std::move(*found));
        hooks.erase(found);
    }

    std::vector<Hook> hooks;  // sorted by id
    std::uint64_t lastId = 0;
    int running = 0;          // RunHooks calls under way
    std::vector<Hook> ended;  // ended while hooks run; dropped once they are done
};

Engine::Engine()
    : input_(std::make_shared<Input>()),
      scenes_(std::make_unique<SceneManager>(world_, clock_, tickables_)),
      tweens_(std::make_shared<tween::TweenManager>()),
      gestures_(std::make_shared<GestureRecognizer>()),
      hooks_(std::make_shared<HookTable>()) {
    world_.LendServices({screen_.get(), input_.get(), gestures_.get(), tweens_.get(), this, scenes_.get(),
                         &application_, [this]() -> audio::AudioLibrary& { return audio(); }});
    // The device store comes first in the application container, so every installer and boot task can
    // resolve it.
    scenes_->SetApplicationContainerSetup([this](DiContainer& container) {
        application_.BindInto(container);
        BindSubsystems(container);
    });
    // The first hook of the Input phase, so every later hook and component reads this frame's input.
    // Gestures are recognised from the latched input at once, for the same reason.
    inputLatch_ = AddFrameHook(FramePhase::Input, [this] {
        input_->Latch();
        gestures_->Update(*input_, clock_.realtimeAsDouble(), clock_.timeAsDouble());
    });
    // Likewise the first hook of the Tweens phase.
    tweenUpdate_ = AddFrameHook(FramePhase::Tweens,
                                [this] { tweens_->Update(clock_.deltaTime(), clock_.unscaledDeltaTime()); });
}

void Engine::BindSubsystems(DiContainer& container) {
    container.Bind<Screen>().FromInstance(screen_);
    container.Bind<Clock>().FromInstance(Unowned<Clock>(clock_));
    container.Bind<RoutineScheduler>().FromInstance(Unowned(routines_));
    container.Bind<World>().FromInstance(Unowned(world_));
    container.Bind<SceneManager>().FromInstance(Unowned(*scenes_));
    container.Bind<ApplicationState>().FromInstance(Unowned(application_));
    container.Bind<Input>().FromInstance(input_);
    container.Bind<GestureRecognizer>().FromInstance(gestures_);
    container.Bind<tween::TweenManager>().FromInstance(tweens_);
    container.Bind<IFrameHooks>().FromInstance(Unowned<IFrameHooks>(*this));
    // Read from the assets at the first resolve, as audio() does.
    container.Bind<audio::AudioLibrary>()
        .FromMethod([this](DiContainer&) {
            audio();
            return audio_;
        })
        .AsSingle();
}

Engine::~Engine() {
    tweens_->Clear();
    // Scenes first: their components' teardown may still reach the engine and the containers.
    scenes_->UnloadAll();
    routines_.StopAll();
    world_.ProcessDestroys();
}

audio::AudioLibrary& Engine::audio() {
    if (!audio_) audio_ = std::make_shared<audio::AudioLibrary>(audio::AudioLibrary::Load());
    return *audio_;
}

void Engine::Step(float deltaSeconds) { Step(deltaSeconds, deltaSeconds); }

void Engine::Step(float deltaSeconds, float realDeltaSeconds) {
    using WallClock = std::chrono::steady_clock;
    const auto started = WallClock::now();
    inFrame_ = true;
    clock_.Advance(deltaSeconds, realDeltaSeconds);
    RunHooks(FramePhase::Input);
    RunHooks(FramePhase::UiEvents);
    world_.RunStarts();
    RunHooks(FramePhase::Physics);
    world_.RunUpdates();
    tickables_.TickAll();
    RunHooks(FramePhase::Pathfinding);
    scenes_->AdvanceLoads();
    routines_.RunPass(RoutineScheduler::Pass::Routines);
    RunHooks(FramePhase::Tweens);
    world_.RunLateUpdates();
    routines_.RunPass(RoutineScheduler::Pass::EndOfFrame);
    world_.ProcessDestroys();
    const auto presenting = WallClock::now();
    RunHooks(FramePhase::Present);
    inFrame_ = false;
    lastFrameSeconds_ = std::chrono::duration<double>(presenting - started).count();
    lastPresentSeconds_ = std::chrono::duration<double>(WallClock::now() - presenting).count();
}

Subscription Engine::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    return Subscription(hooks_, hooks_->Add(phase, std::move(hook)));
}

void Engine::RunHooks(FramePhase phase) {
    // In place, by index over the list, which stays sorted by id: hooks may add or end hooks. Hooks added
    // meanwhile wait for the next frame; one ended meanwhile is skipped, as its owner may be gone. After a
    // change the walk resumes at the first id above the hook just run, so none is skipped.
    auto& table = *hooks_;
    if (table.hooks.empty()) return;
    const std::uint64_t lastId = table.hooks.back().id;
    ++table.running;
    for (std::size_t i = 0; i < table.hooks.size() && table.hooks[i].id <= lastId;) {
        const auto& hook = table.hooks[i];
        const std::uint64_t id = hook.id;
        if (hook.phase == phase && *hook.run) {
            std::function<void()>& run = *hook.run;
            Guarded("Frame hook", run);
        }
        if (i < table.hooks.size() && table.hooks[i].id == id) {
            ++i;
        } else {
            i = static_cast<std::size_t>(std::ranges::upper_bound(table.hooks, id, {}, &HookTable::Hook::id) -
                                         table.hooks.begin());
        }
    }
    if (--table.running == 0) table.ended.clear();
}

}  // namespace platform
