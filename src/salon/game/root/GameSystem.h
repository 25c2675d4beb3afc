#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/Cloneable.h"
#include "salon/game/root/GameRootOrders.h"

namespace data::save {
class ISaveService;
}
namespace modules::walk {
class UnitWalkSystem;
}

namespace salon::game::root {

// What the game root runs for each system, by the system's name in the orders. Filled at injection from
// the systems the container has; a feature that is not in the container leaves its hooks empty and its
// entries do nothing.
struct RootHooks {
    using Step = std::function<void(float deltaTime)>;
    std::map<std::string, Step, std::less<>> initialize;
    std::map<std::string, Step, std::less<>> dispose;
    std::map<std::string, Step, std::less<>> tick;
    // Called with true when gameplay resumes and false when it pauses.
    std::map<std::string, std::function<void(bool running)>, std::less<>> modeChanged;
};

// The root of the game scene: initialises the salon's systems once, ticks them once per frame by mode
// (gameplay or cut-scene), disposes them on restart or exit, and saves whenever the application loses
// focus during gameplay. Nothing else in the game scene ticks the gameplay systems.
class GameSystem : public platform::Cloneable<GameSystem> {
  public:
    static constexpr std::string_view kTypeName = "GameSystem";
    template <class V>
    void Describe(V& v) {
        (void)v;
    }

    // At most one of the two mode flags is set; see the operations below.
    bool IsGameplayRunning = false;
    bool IsCutsceneRunning = false;
    bool IsInitialized = false;

    GameSystem() = default;
    // A copy has no systems and no flags set.
    GameSystem(const GameSystem& other) : Cloneable(other) {}

    void Inject(platform::DiContainer& container) override;

    // Runs the initialise order once; again only after Dispose.
    void Initialize();
    void Dispose();
    void Tick(float deltaTime);

    void StartGame() { ResumeGameplay(); }
    void PauseGameplay();
    void ResumeGameplay();
    void ResumeCutscene();
    void PauseCutscene() { IsCutsceneRunning = false; }
    void OnLoseFocus();
    void OnGainFocus() {}

    // Whether the tutorial lock on the flow of time is set; while it is, gameplay frames leave the clock
    // alone. None means never set.
    void SetTimeFlowLock(std::function<bool()> isLocked) { timeFlowLocked_ = std::move(isLocked); }

    // Handing the hooks out makes the next tick look them up again.
    [[nodiscard]] RootHooks& Hooks() {
        stepsResolved_ = false;
        return hooks_;
    }
    // Called with each entry's name as its hook runs, in order, and with an empty name once a tick's
    // last entry has run.
    void SetTrace(std::function<void(std::string_view order, std::string_view entry)> trace) {
        trace_ = std::move(trace);
    }

    // Reads the root's gameplay flag for the clock and schedule listeners; false once the root is gone.
    [[nodiscard]] static std::function<bool()> GameplayRunningOf(platform::Ref<GameSystem> root) {
        return [root = std::move(root)] {
            const GameSystem* live = root.Get();
            return live && live->IsGameplayRunning;
        };
    }

    // Every entry of the orders still marked as not built, as "order: name".
    [[nodiscard]] static std::vector<std::string> NotBuiltEntries();

  protected:
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { OnLoseFocus(); }
    void OnDestroy() override;

  private:
    void Run(std::string_view order, std::span<const RootEntry> entries,
             const std::map<std::string, RootHooks::Step, std::less<>>& hooks, float deltaTime);
    // One entry's hook, under the guard, traced.
    void RunStep(std::string_view order, std::string_view name, const RootHooks::Step& step, float deltaTime);
    // The tick orders' hooks, looked up by name once (again after Inject or Hooks()), so a frame runs them
    // without a search.
    struct ResolvedStep {
        std::string_view name;
        bool isClock = false;
        RootHooks::Step step;
    };
    void ResolveSteps();
    void NotifyMode(bool running);
    [[nodiscard]] float FrameDelta() const;

    RootHooks hooks_;
    std::shared_ptr<data::save::ISaveService> saveService_;
    std::shared_ptr<modules::walk::UnitWalkSystem> walkSystem_;
    std::function<bool()> timeFlowLocked_;
    std::function<void(std::string_view, std::string_view)> trace_;
    std::vector<ResolvedStep> gameplaySteps_;
    std::vector<ResolvedStep> cutsceneSteps_;
    bool stepsResolved_ = false;
};

}  // namespace salon::game::root
