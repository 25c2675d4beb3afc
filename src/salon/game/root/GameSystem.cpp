/*
 * Registers callbacks for the game's systems by name and phase, then runs them in the sequence the
 * order tables give. Inject fills the hook maps from the container; Initialize, Tick and Dispose
 * walk a table and call the hook found under each name, so the tables, not the registration
 * sequence, decide what runs when. The mode flags pick the gameplay or the cut-scene tick list,
 * and with neither set a frame does nothing. Inject has to come before Initialize, because a run
 * over empty maps still sets IsInitialized.
 */
#include "salon/game/root/GameSystem.h"

#include "core/ui/UISystem.h"
#include "data/save/ISaveService.h"
#include "modules/camera/Primary/ICameraService.h"
#include "modules/cards/Primary/ICardsService.h"
#include "modules/city/Primary/ICitySystem.h"
#include "modules/managers/Primary/IManagerService.h"
#include "modules/people/Primary/IPeopleSystem.h"
#include "modules/schedule/Primary/IScheduleService.h"
#include "modules/select/Primary/ISelectService.h"
#include "modules/statistics/Primary/IStatisticsSystem.h"
#include "modules/time/Primary/ITimeService.h"
#include "modules/timedjobs/Primary/ITimedJobsSystem.h"
#include "modules/tutorials/Primary/ITutorialsService.h"
#include "modules/walk/UnitWalkSystem.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Guarded.h"
#include "platform/objects/World.h"
#include "platform/time/Clock.h"
#include "salon/game/quests/VeskoQuestSystem.h"
#include "salon/game/root/IResourcesEffectsService.h"
#include "salon/game/time/VeskoScheduleTypeConverter.h"
#include "salon/rules/actors/IActorsSystem.h"
#include "salon/rules/clients/Primary/IClientsSystem.h"
#include "salon/rules/clients/Secondary/IWaitingAreaService.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/cutscenes/ICutSceneSystem.h"
#include "salon/rules/economy/boosting/IBoostingSystem.h"
#include "salon/rules/economy/marketing/IMarketingService.h"
#include "salon/rules/economy/multipliers/IProfitsMultiplierSystem.h"
#include "salon/rules/economy/summary/IFinancialSummaryService.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"
#include "salon/rules/events/IGameplayEventsListener.h"
#include "salon/rules/offers/IFlashOfferSystem.h"
#include "salon/rules/offers/boosters/IVideoBoosterSystem.h"
#include "salon/rules/offers/video/IVideoService.h"
#include "salon/rules/people/IPropPeopleSystem.h"
#include "salon/rules/stories/IStorySystem.h"
#include "salon/rules/styles/IStylesSystem.h"
#include "salon/rules/vfx/IVfxService.h"

namespace salon::game::root {

namespace {

using StepMap = std::map<std::string, RootHooks::Step, std::less<>>;

// A hook holds its system as a Ref: the container owns the systems, and a scene component among them (the
// effects service) must neither outlive its object through the root nor be called once destroyed.
template <class T, class F>
void Fill(StepMap& hooks, std::string_view name, const platform::Ref<T>& system, F step) {
    // A system the container lacks adds no entry under its name; the lookups in Run and
    // ResolveSteps then pass over that name.
    if (!system) return;
    // Assigning over an existing name keeps one step per system and phase, so filling the same
    // name twice does not run the system twice.
    hooks.insert_or_assign(std::string(name), [system, step = std::move(step)](float deltaTime) {
        // The lock is taken anew at each call and held until the step returns. Once the system is
        // gone the hook stays in the map but does nothing.
        if (const auto live = system.Lock()) step(*live, deltaTime);
    });
}
template <class T, class F>
void Fill(StepMap& hooks, std::string_view name, const std::shared_ptr<T>& system, F step) {
    Fill(hooks, name, platform::Ref<T>(system), std::move(step));
}

// Initialise, dispose and tick of a system with the three plain operations.
template <class T>
void FillPlain(RootHooks& hooks, std::string_view name, const platform::Ref<T>& system, bool ticks) {
    // The three lambdas give Initialize and Dispose the same signature as Tick, so one map type
    // serves all phases; the float is ignored here.
    Fill(hooks.initialize, name, system, [](T& s, float) { s.Initialize(); });
    Fill(hooks.dispose, name, system, [](T& s, float) { s.Dispose(); });
    // The check is made at compile time, so interfaces without a Tick can use this helper too.
    // Passing true for such a type registers no tick hook and gives no error.
    if constexpr (requires(T & s) { s.Tick(0.0f); }) {
        if (ticks) Fill(hooks.tick, name, system, [](T& s, float deltaTime) { s.Tick(deltaTime); });
    }
}
template <class T>
void FillPlain(RootHooks& hooks, std::string_view name, const std::shared_ptr<T>& system, bool ticks) {
    FillPlain(hooks, name, platform::Ref<T>(system), ticks);
}

}  // namespace

void GameSystem::Inject(platform::DiContainer& c) {
    // The resolved tick lists hold copies of the old hooks, so they have to be rebuilt on the next
    // tick after the maps are refilled.
    stepsResolved_ = false;
    saveService_ = c.TryResolve<data::save::ISaveService>();
    // Kept as a member besides the hooks because OnDestroy calls the system directly, outside the
    // dispose order. The shared pointer keeps it alive until then.
    walkSystem_ = c.TryResolve<modules::walk::UnitWalkSystem>();

    FillPlain(hooks_, kCamera, c.TryResolve<modules::camera::Primary::ICameraService>(), true);
    // Initialize here takes a frame time, so FillPlain does not fit. The value is the one
    // GameSystem::Initialize reads from FrameDelta, which is 0 without a world.
    Fill(hooks_.initialize, kWalk, walkSystem_,
         [](modules::walk::UnitWalkSystem& s, float deltaTime) { s.Initialize(deltaTime); });
    // The running job has to end before Reset, or it could still be working on the state being
    // reset.
    Fill(hooks_.dispose, kWalk, walkSystem_, [](modules::walk::UnitWalkSystem& s, float) {
        s.EndJob();
        s.Reset();
    });
    // Completes last frame's parallel job and reads the positions back before this frame's job starts.
    Fill(hooks_.tick, kWalk, walkSystem_, [](modules::walk::UnitWalkSystem& s, float deltaTime) {
        s.EndJob();
        s.ProcessEvents();
        s.StartJob(deltaTime);
    });
    // False leaves out the tick hook: even if a tick order named this system, no step would be
    // found for it.
    FillPlain(hooks_, kCurrency, c.TryResolve<rules::ICurrencyService>(), false);
    FillPlain(hooks_, kStatistics, c.TryResolve<modules::statistics::Primary::IStatisticsSystem>(), false);
    FillPlain(hooks_, kZones, c.TryResolve<modules::zones::Primary::IZonesSystem>(), true);
    FillPlain(hooks_, kPeople, c.TryResolve<modules::people::Primary::IPeopleSystem>(), true);
    FillPlain(hooks_, kClients, c.TryResolve<rules::IClientsSystem>(), true);
    const auto schedule = c.TryResolve<modules::schedule::Primary::IScheduleService>();
    // Filled by hand because Initialize needs the game's schedule types, which the converter
    // supplies when the step runs, not at injection.
    Fill(hooks_.initialize, kSchedule, schedule, [](modules::schedule::Primary::IScheduleService& s, float) {
        s.Initialize(time::VeskoScheduleTypeConverter::GetScheduleTypes());
    });
    Fill(hooks_.dispose, kSchedule, schedule,
         [](modules::schedule::Primary::IScheduleService& s, float) { s.Dispose(); });
    const auto city = c.TryResolve<modules::city::Primary::ICitySystem>();
    Fill(hooks_.initialize, kCity, city,
         [](modules::city::Primary::ICitySystem& s, float) { s.Initialize(); });
    // The scene unload runs on as a task of its own; nothing here waits for it.
    Fill(hooks_.dispose, kCity, city,
         [](modules::city::Primary::ICitySystem& s, float) { (void)s.Dispose(); });
    FillPlain(hooks_, kStyles, c.TryResolve<rules::IStylesSystem>(), false);
    FillPlain(hooks_, kSelect, c.TryResolve<modules::select::Primary::ISelectService>(), false);
    FillPlain(hooks_, kVideo, c.TryResolve<rules::IVideoService>(), false);
    FillPlain(hooks_, kTimedJobs, c.TryResolve<modules::timedjobs::Primary::ITimedJobsSystem>(), true);
    FillPlain(hooks_, kFinancialSummary, c.TryResolve<rules::IFinancialSummaryService>(), false);
    FillPlain(hooks_, kVfx, c.TryResolve<rules::IVfxService>(), false);
    FillPlain(hooks_, kActors, c.TryResolve<rules::IActorsSystem>(), false);
    FillPlain(hooks_, kBoosting, c.TryResolve<rules::IBoostingSystem>(), true);
    FillPlain(hooks_, kStory, c.TryResolve<rules::IStorySystem>(), false);
    FillPlain(hooks_, kQuest, c.TryResolve<VeskoQuestSystem>(), false);
    FillPlain(hooks_, kManagers, c.TryResolve<modules::managers::Primary::IManagerService>(), false);
    // Initialised by the city start-up; disposed here.
    Fill(hooks_.dispose, kCards, c.TryResolve<modules::cards::Primary::ICardsService>(),
         [](modules::cards::Primary::ICardsService& s, float) { s.Dispose(); });
    FillPlain(hooks_, kVideoBooster, c.TryResolve<rules::IVideoBoosterSystem>(), true);
    FillPlain(hooks_, kCutscene, c.TryResolve<rules::ICutSceneSystem>(), false);
    // This one is resolved as a Ref from the start, which selects the Ref overload of FillPlain
    // directly.
    FillPlain(hooks_, kResourcesEffects, c.TryResolveRef<IResourcesEffectsService>(), false);
    const auto marketing = c.TryResolve<rules::IMarketingService>();
    Fill(hooks_.initialize, kMarketing, marketing,
         [](rules::IMarketingService& s, float) { s.Initialize(); });
    Fill(hooks_.tick, kMarketing, marketing,
         [](rules::IMarketingService& s, float deltaTime) { s.Tick(deltaTime); });
    FillPlain(hooks_, kTutorials, c.TryResolve<modules::tutorials::Primary::ITutorialsService>(), false);
    // The scene's interface root (the salon's binds itself as the framework's).
    FillPlain(hooks_, kUi, c.TryResolve<core::ui::UISystem>(), true);
    FillPlain(hooks_, kProfitsMultiplier, c.TryResolve<rules::IProfitsMultiplierSystem>(), true);
    FillPlain(hooks_, kFlashOffer, c.TryResolve<rules::IFlashOfferSystem>(), true);
    FillPlain(hooks_, kPropPeople, c.TryResolve<rules::IPropPeopleSystem>(), false);
    // Started and ended with the city scene; ticked here.
    Fill(hooks_.tick, kEmployees, c.TryResolve<rules::IEmployeesSystem>(),
         [](rules::IEmployeesSystem& s, float deltaTime) { s.Tick(deltaTime); });
    FillPlain(hooks_, kWaitingArea, c.TryResolve<rules::Secondary::IWaitingAreaService>(), true);
    // The name matters beyond the lookup: ResolveSteps compares it with kClock to mark the step
    // that the time-flow lock can hold back.
    Fill(hooks_.tick, kClock, c.TryResolve<modules::time::Primary::ITimeService>(),
         [](modules::time::Primary::ITimeService& s, float deltaTime) { s.Tick(deltaTime); });
    // Freezes and unfreezes the people with the gameplay mode; a cut-scene leaves them to their actions.
    if (const auto events = c.TryResolve<rules::IGameplayEventsListener>()) {
        // The hook keeps a weak pointer, so it does not extend the listener's life; a mode change
        // after the listener is gone does nothing.
        hooks_.modeChanged.insert_or_assign(
            std::string(kGameplayEvents),
            [events = std::weak_ptr<rules::IGameplayEventsListener>(events)](bool running) {
                const auto live = events.lock();
                if (!live) return;
                if (running)
                    live->OnGameplayResumed();
                else
                    live->OnGameplayPaused();
            });
    }
}

// The flag is set only after the whole order has run, so a system that reads IsInitialized from
// its own step still sees false. A second call before Dispose returns at once.
void GameSystem::Initialize() {
    if (IsInitialized) return;
    Run("initialize", kInitializeOrder, hooks_.initialize, FrameDelta());
    IsInitialized = true;
}

// The hooks stay registered, so Initialize can run again without another Inject. The mode flags
// are left as they are: if gameplay was running, ticks start again as soon as the root is
// initialised anew.
void GameSystem::Dispose() {
    if (!IsInitialized) return;
    Run("dispose", kDisposeOrder, hooks_.dispose, 0.0f);
    IsInitialized = false;
}

void GameSystem::Tick(float deltaTime) {
    // Both conditions are needed: the mode can be set before the systems are initialised, and
    // initialised systems stay still while neither mode runs.
    if (!IsInitialized || (!IsGameplayRunning && !IsCutsceneRunning)) return;
    ResolveSteps();
    // Gameplay wins if both flags are set, as the return below keeps a frame from running both
    // lists.
    if (IsGameplayRunning) {
        // With a frame time of 0.02 and the lock set, the clock step is skipped while each other
        // step in the list still receives 0.02. The lock is asked when the clock's turn comes, so
        // a change made by an earlier step counts in the same frame.
        for (const ResolvedStep& entry : gameplaySteps_) {
            // The tutorial lock holds the clock alone; everything else goes on.
            if (entry.isClock && timeFlowLocked_ && timeFlowLocked_()) continue;
            RunStep("gameplay tick", entry.name, entry.step, deltaTime);
        }
        // The empty name marks the end of the frame's list, letting a trace tell one tick from the
        // next.
        if (trace_) trace_("gameplay tick", {});
        return;
    }
    for (const ResolvedStep& entry : cutsceneSteps_)
        RunStep("cut-scene tick", entry.name, entry.step, deltaTime);
    if (trace_) trace_("cut-scene tick", {});
}

// Turns the two tick orders into flat lists once. The steps are copied, so editing the maps
// through a reference kept from an earlier Hooks() call has no effect after this has run; call
// Hooks() again to clear the flag.
void GameSystem::ResolveSteps() {
    if (stepsResolved_) return;
    const auto resolve = [this](std::span<const RootEntry> order, std::vector<ResolvedStep>& steps) {
        steps.clear();
        for (const RootEntry& entry : order) {
            if (!entry.built) continue;
            const auto hook = hooks_.tick.find(entry.name);
            // The second test catches a name registered with an empty function, which would throw
            // when called.
            if (hook == hooks_.tick.end() || !hook->second) continue;
            // The clock comparison is done here once, so the frame loop tests a flag instead of
            // comparing names.
            steps.push_back({entry.name, entry.name == kClock, hook->second});
        }
    };
    resolve(kGameplayTickOrder, gameplaySteps_);
    resolve(kCutsceneTickOrder, cutsceneSteps_);
    stepsResolved_ = true;
}

// The flag changes before the listeners hear of it, so one that reads IsGameplayRunning sees the
// new state. IsCutsceneRunning is not touched.
void GameSystem::PauseGameplay() {
    IsGameplayRunning = false;
    NotifyMode(false);
}

// Ends a cut-scene as well, which keeps the two modes exclusive. Listeners are told on each call,
// even when gameplay was already running.
void GameSystem::ResumeGameplay() {
    IsGameplayRunning = true;
    IsCutsceneRunning = false;
    NotifyMode(true);
}

// Unlike the two operations above, this does not call NotifyMode: listeners keep the state the
// last pause or resume gave them.
void GameSystem::ResumeCutscene() {
    IsGameplayRunning = false;
    IsCutsceneRunning = true;
}

void GameSystem::OnLoseFocus() {
    // Nothing is saved during a cut-scene or before gameplay starts.
    if (!IsGameplayRunning || IsCutsceneRunning || !saveService_) return;
    saveService_->Save({});
}

// Reads only the static tables, so it needs no injected root. A name marked in two orders is
// listed twice, once under each order.
std::vector<std::string> GameSystem::NotBuiltEntries() {
    std::vector<std::string> marked;
    for (const RootOrder& order : kRootOrders)
        for (const RootEntry& entry : order.entries)
            if (!entry.built) marked.push_back(std::string(order.name) + ": " + std::string(entry.name));
    return marked;
}

void GameSystem::Update() { Tick(FrameDelta()); }

void GameSystem::OnApplicationFocus(bool focused) {
    if (!focused) OnLoseFocus();
}

// Pause and focus loss are separate events that both end in OnLoseFocus, so one switch away from
// the game can ask for more than one save.
void GameSystem::OnApplicationPause(bool paused) {
    if (paused) OnLoseFocus();
}

// The walk job is ended first so that Finish does not run beside it. The dispose order is not run
// from here; that takes a call to Dispose.
void GameSystem::OnDestroy() {
    if (!walkSystem_) return;
    walkSystem_->EndJob();
    walkSystem_->Finish();
}

// Walks the table rather than the map, whose own sequence is alphabetical. A hook whose name is
// not in the table is therefore never run.
void GameSystem::Run(std::string_view order, std::span<const RootEntry> entries, const StepMap& hooks,
                     float deltaTime) {
    for (const RootEntry& entry : entries) {
        if (!entry.built) continue;
        const auto hook = hooks.find(entry.name);
        if (hook == hooks.end() || !hook->second) continue;
        RunStep(order, entry.name, hook->second, deltaTime);
    }
}

void GameSystem::RunStep(std::string_view order, std::string_view name, const RootHooks::Step& step,
                         float deltaTime) {
    // Traced before the call and outside the guard, so a step that fails still shows up in the
    // trace.
    if (trace_) trace_(order, name);
    // One failing system must not keep the others from their step.
    platform::Guarded([&] { return "GameSystem " + std::string(order) + " of " + std::string(name); },
                      [&] { step(deltaTime); });
}

// The hooks are looked up on each change instead of being cached, so a listener registered later
// is found without a reset. Each call has its own guard, and one listener's failure does not keep
// the next from hearing of the change.
void GameSystem::NotifyMode(bool running) {
    for (const RootEntry& entry : kModeListeners) {
        if (!entry.built) continue;
        const auto hook = hooks_.modeChanged.find(entry.name);
        if (hook == hooks_.modeChanged.end() || !hook->second) continue;
        platform::Guarded([&] { return "GameSystem mode listener " + std::string(entry.name); },
                          [&] { hook->second(running); });
    }
}

// Outside a world there is no clock to read, and 0 lets steps run without time passing.
float GameSystem::FrameDelta() const {
    const auto* world = GetWorld();
    return world ? world->clock().deltaTime() : 0.0f;
}

}  // namespace salon::game::root
