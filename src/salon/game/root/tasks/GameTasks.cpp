/*
 * Runs the steps that start, pause and tear down the game, each as a task that looks up its
 * services in Inject, works in DoStart and reports its end with Complete. Lookups may come back
 * empty, so a task checks what it got and completes even when it can do nothing. Tasks don't call
 * one another but meet in shared services. TaskInitializeGame and TaskSimulatePositions both set
 * the clock, so the second must run later for its opening time to hold. TaskSimulateOffline leaves
 * its result in the welcome menu, which TaskTryShowWelcomeMenu then shows or credits, so that
 * order matters too.
 */
#include "salon/game/root/tasks/GameTasks.h"

#include <memory>

#include "core/audio/IMusicService.h"
#include "core/audio/ISoundService.h"
#include "core/audio/MusicService.h"
#include "core/audio/SoundService.h"
#include "core/ui/LoadingScreen.h"
#include "core/ui/NewVersionPopup.h"
#include "core/ui/UISystem.h"
#include "data/save/ISaveService.h"
#include "data/splash/LoginErrorPopup.h"
#include "modules/away/Primary/IAwayService.h"
#include "modules/away/Secondary/IAwayTimeService.h"
#include "modules/city/Primary/ICitySystem.h"
#include "modules/managers/Primary/IManagerService.h"
#include "modules/people/PeopleNavigationSubController.h"
#include "modules/queue/QueueView.h"
#include "modules/schedule/Primary/IScheduleService.h"
#include "modules/schedule/ScheduleModel.h"
#include "modules/time/Primary/ITimeService.h"
#include "modules/tutorials/Primary/ITutorialsService.h"
#include "modules/tutorials/Secondary/ITutorialProgressService.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "modules/zones/SlotController.h"
#include "modules/zones/ZoneController.h"
#include "modules/zones/ZoneSlotsSubController.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/objects/World.h"
#include "platform/routines/Waits.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"
#include "platform/scenes/SceneManager.h"
#include "platform/tween/Sequence.h"
#include "salon/game/root/GameSystem.h"
#include "salon/game/root/ITutorialGate.h"
#include "salon/game/root/IWelcomeMenuController.h"
#include "salon/game/statistics/VeskoStatisticsService.h"
#include "salon/game/time/ReceptionControllerQueue.h"
#include "salon/game/time/ReceptionService.h"
#include "salon/rules/clients/ClientController.h"
#include "salon/rules/clients/Primary/IClientsSystem.h"
#include "salon/rules/economy/boosting/BoostingSystem.h"
#include "salon/rules/economy/multipliers/IProfitsMultiplierSystem.h"
#include "salon/rules/economy/summary/IFinancialSummaryService.h"
#include "salon/rules/employees/EmployeeController.h"
#include "salon/rules/employees/EmployeeModel.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"
#include "salon/rules/people/VeskoPeopleView.h"
#include "salon/rules/reception/ReceptionController.h"
#include "salon/rules/save/GamePersistentModel.h"
#include "salon/rules/stories/IStorySystem.h"
#include "salon/rules/stories/StoryController.h"
#include "salon/rules/styles/IStylesSystem.h"
#include "salon/rules/zones/UpgradeableZoneController.h"
#include "salon/rules/zones/VeskoZoneController.h"
#include "salon/rules/zones/ZoneUpgradesSubController.h"
#include "salon/rules/zones/upgrades/UpgradeController.h"
#include "salon/rules/zones/views/ReceptionZoneView.h"
#include "services/notifications/PushMessagingController.h"

namespace salon::game::root {

namespace {

using platform::DiContainer;

// Null stands both for no save service and for a service that holds no record, so callers have one
// case to test.
std::shared_ptr<rules::GamePersistentModel> RecordOf(const std::shared_ptr<data::save::ISaveService>& save) {
    return save ? save->GetPersistentModel<rules::GamePersistentModel>() : nullptr;
}

// A step whose feature is not in this build says so once per run.
void NotBuilt(std::string_view task, std::string_view what) {
    platform::Log::Info("#Salon# " + std::string(task) + ": " + std::string(what) +
                        " is not in this build; nothing to do");
}

}  // namespace

// --- TaskInitializeGame ---------------------------------------------------------------------------------

void TaskInitializeGame::Inject(DiContainer& c) {
    Task::Inject(c);
    gameSystem_ = c.TryResolve<GameSystem>();
    saveService_ = c.TryResolve<data::save::ISaveService>();
    stylesPersistenceService_ = c.TryResolve<rules::IStylesPersistenceService>();
    financialSummaryService_ = c.TryResolve<rules::IFinancialSummaryService>();
    storyPersistenceService_ = c.TryResolve<rules::IStoryPersistenceService>();
    managerService_ = c.TryResolve<modules::managers::Primary::IManagerService>();
    tutorialProgressService_ = c.TryResolve<modules::tutorials::Secondary::ITutorialProgressService>();
    timeService_ = c.TryResolve<modules::time::Primary::ITimeService>();
    profitsMultiplierService_ = c.TryResolve<rules::IProfitsMultiplierPersistenceService>();
    boostingPersistanceData_ = c.TryResolve<rules::BoostingPersistanceDataService>();
}

// Brings the game system up first, then hands each bound service its part of the one save record.
// Without a record the game system is still initialized and the task still completes.
void TaskInitializeGame::DoStart() {
    if (gameSystem_) gameSystem_->Initialize();
    const auto record = RecordOf(saveService_);
    if (!record) {
        platform::Log::Error(
            "#Salon# TaskInitializeGame has no save record; the systems keep their defaults");
        Complete();
        return;
    }
    // The clock is set ahead of the loads below, so whatever they read from it is already the
    // saved time.
    if (timeService_) {
        timeService_->SetGameTime(record->gameTime);
        // Recomputes the day, hour and minute and switches the time-scheduled objects to the new time.
        timeService_->Tick(0.0f);
    }
    if (stylesPersistenceService_) stylesPersistenceService_->LoadPersistentData(&record->styles);
    if (financialSummaryService_) {
        // Summaries are kept per city: with currentCityLevel 2 and records for 1 and 2, the one of
        // city 2 is loaded. The lookup must not add an entry, because TaskLoadCurrentCity takes an
        // empty city table as the sign of a new game.
        const auto city = record->cities.records.find(record->currentCityLevel);
        if (city != record->cities.records.end())
            financialSummaryService_->Load(city->second.financialSummary);
    }
    if (storyPersistenceService_) storyPersistenceService_->LoadPersistentData(record->stories);
    if (managerService_) managerService_->Load(record->managers);
    if (tutorialProgressService_) tutorialProgressService_->LoadPersistentData(record->tutorial);
    if (boostingPersistanceData_) boostingPersistanceData_->Load(record->boosting);
    if (profitsMultiplierService_) profitsMultiplierService_->LoadPersistentData(record->profitsMultipliers);
    Complete();
}

// --- TaskLoadCurrentCity --------------------------------------------------------------------------------

void TaskLoadCurrentCity::Inject(DiContainer& c) {
    Task::Inject(c);
    citySystem_ = c.TryResolve<modules::city::Primary::ICitySystem>();
    saveService_ = c.TryResolve<data::save::ISaveService>();
    statistics_ = c.TryResolve<statistics::VeskoStatisticsService>();
    zonesSystem_ = c.TryResolve<modules::zones::Primary::IZonesSystem>();
}

// The routine calls Complete itself, so its handle isn't needed here.
void TaskLoadCurrentCity::DoStart() { (void)StartRoutine(Load()); }

// Loads the city of the saved level, waits for it and, in a new game, seeds the statistics from
// the city's zones. A missing system, a failed load and a load without a city are logged, and the
// task completes all the same.
platform::Routine TaskLoadCurrentCity::Load() {
    const auto record = RecordOf(saveService_);
    // Decided before the load starts, so city records added while it runs can't turn a new game
    // into an old one.
    IsNewGame = !record || record->cities.records.empty();
    const int level = record ? record->currentCityLevel : 1;
    if (!citySystem_) {
        platform::Log::Error("#Salon# TaskLoadCurrentCity has no city system; no city is loaded");
        Complete();
        co_return;
    }
    // The load may come back null, so it is tested before the wait and again before its outcome is
    // read.
    const auto load = citySystem_->LoadCity(level);
    if (load) co_await load;
    // Start-up goes on without the city rather than hang: tasks have no failure state.
    if (!load || load->failed()) {
        platform::Log::Error("#Salon# Loading city " + std::to_string(level) +
                             " failed: " + (load ? load->ErrorText() : std::string("no load started")));
    } else if (!load->value()) {
        // A load can end without failure and still carry no city, hence the separate message.
        platform::Log::Error("#Salon# Loading city " + std::to_string(level) + " gave no city");
    }
    // Comes after the wait because it reads the levels of the zones then present in the zones
    // system.
    if (IsNewGame && zonesSystem_ && statistics_) SeedNewGameStatistics(*zonesSystem_, *statistics_);
    Complete();
}

// Gives the statistics of a new game the levels its zones start with, as if each had been reached
// by levelling up. A zone that starts at level 3 adds one to its type's counts for levels 1, 2 and
// 3; a second zone of that type at level 1 makes the first count 2. The counts are added to what
// is there, so a second run would count the same zones twice.
void TaskLoadCurrentCity::SeedNewGameStatistics(modules::zones::Primary::IZonesSystem& zones,
                                                statistics::VeskoStatisticsService& statistics) {
    for (const auto& zone : zones.Zones()) {
        const auto salonZone = std::dynamic_pointer_cast<rules::VeskoZoneController>(zone);
        if (!salonZone) continue;
        const int level = zone->model()->level;
        // Below level 1 no level has been reached, so neither the zone nor its upgrades are
        // recorded.
        if (level < 1) continue;
        const std::string& zoneType = salonZone->StaticModel().zoneType;
        // This entry belongs to the single zone and is overwritten, whereas the counts below are
        // shared by all zones of one type and grow.
        statistics.SetZoneGotLevel(zone->model()->id, level);
        // As the level-up handler counts: one at each level reached.
        for (int reached = 1; reached <= level; ++reached)
            statistics.SetZonesGotLevelCount(zoneType, reached,
                                             statistics.GetZonesGotLevelCount(zoneType, reached) + 1);
        // A zone without upgrades is finished at this point, its level already recorded.
        const auto upgradeable = std::dynamic_pointer_cast<rules::UpgradeableZoneController>(zone);
        if (!upgradeable || !upgradeable->Upgrades()) continue;
        for (const auto& [id, upgrade] : upgradeable->Upgrades()->Upgrades())
            if (upgrade) statistics.SetZoneUpgradeGotLevel(zone->model()->id, id, upgrade->Level());
    }
}

// --- TaskSimulatePositions ------------------------------------------------------------------------------

void TaskSimulatePositions::Inject(DiContainer& c) {
    Task::Inject(c);
    employeesSystem_ = c.TryResolve<rules::IEmployeesSystem>();
    timeService_ = c.TryResolve<modules::time::Primary::ITimeService>();
    scheduleService_ = c.TryResolve<modules::schedule::Primary::IScheduleService>();
    zonesSystem_ = c.TryResolve<modules::zones::Primary::IZonesSystem>();
    receptionService_ = c.TryResolve<time::ReceptionService>();
}

// Makes the salon start in opening hours: if the "open" window isn't active, the clock jumps to
// the start of the first window listed for it. Then the working employees are put in their places.
void TaskSimulatePositions::DoStart() {
    // Also false when either service is missing, which is why the jump below asks for both again
    // instead of relying on this flag.
    const bool open = scheduleService_ && timeService_ &&
                      scheduleService_->IsScheduleEventActive(OPEN, timeService_->GameTime());
    // Opened whatever the clock says, and before the placing, which looks for slots at the
    // receptions.
    if (receptionService_) receptionService_->Open();
    if (!open && scheduleService_ && timeService_) {
        const auto model = scheduleService_->GetScheduleModel(OPEN);
        if (model && !model->scheduleTimes.empty()) {
            timeService_->SetGameTime(model->scheduleTimes.front().unifiedTimeStarts);
            // A tick of zero length lets the time service work out the new time of day without any
            // time passing.
            timeService_->Tick(0.0f);
        } else {
            platform::Log::Error("#Schedule# No \"open\" schedule window; the clock stays where it is");
        }
    }
    PlaceWorkingEmployees();
    Complete();
}

// Works in two passes: first each working employee is shown and moved to a free slot at the
// reception of their area, then all of them start thinking again. An employee without a slot stays
// put but still takes part in the second pass.
void TaskSimulatePositions::PlaceWorkingEmployees() {
    if (!employeesSystem_ || !receptionService_) return;
    const auto& byArea = employeesSystem_->WorkingEmployeesByArea();
    for (const auto& [area, employees] : byArea) {
        for (const auto& employee : employees) {
            if (!employee) continue;
            // The area comes from the employee's own model, not from the key of the group. An area
            // with no reception, or one of another controller type, leads to a null slot and so to
            // the warning below.
            const auto found = receptionService_->ReceptionByAreas.find(employee->veskoModel().WorkArea);
            const auto queue = found == receptionService_->ReceptionByAreas.end()
                                   ? nullptr
                                   : std::dynamic_pointer_cast<time::ReceptionControllerQueue>(found->second);
            const auto reception = queue ? queue->Controller() : nullptr;
            // Among the slots of type 0 that are free one is picked at random; null means that
            // none fits.
            const auto slot =
                reception && reception->Slots()
                    ? reception->Slots()->GetRandomSlot(
                          [](const modules::zones::SlotController& s) { return s.Type() == 0 && s.IsFree(); })
                    : nullptr;
            if (!slot || !slot->View()) {
                // The city's receptions should hold a free idle place for every working employee.
                const auto* record = employee->StaticModel();
                platform::Log::Warning("#Salon# No free idle place at the reception for employee " +
                                       (record ? record->id : std::to_string(employee->model().id)) +
                                       "; left where it is");
                continue;
            }
            // Woken before being shown and moved, so a sleeping state left from before doesn't
            // stay on someone now at work.
            employee->EmployeeModel().IsSleeping = false;
            const auto view = employee->View();
            if (const auto live = view.Lock()) live->Show();
            if (employee->Navigation())
                employee->Navigation()->Teleport(slot->View()->Position(), slot->View()->Rotation());
            // The view is locked anew for each use, so a view that has gone just skips that use.
            // The overlap is forced after the teleport because it depends on where the employee
            // now stands.
            if (const auto live = view.Lock())
                if (const auto changer = live->InteriorChanger().Lock()) changer->ForceOverlap();
        }
    }
    // A separate pass, so nobody decides what to do next while others still stand in their old
    // places.
    for (const auto& [area, employees] : byArea)
        for (const auto& employee : employees)
            if (employee) employee->RestartThinking();
}

// --- TaskSimulateOffline --------------------------------------------------------------------------------

void TaskSimulateOffline::Inject(DiContainer& c) {
    Task::Inject(c);
    awayTimeService_ = c.TryResolve<modules::away::Secondary::IAwayTimeService>();
    awayService_ = c.TryResolve<modules::away::Primary::IAwayService>();
    welcomeMenu_ = c.TryResolve<IWelcomeMenuController>();
}

// Simulates the time the player was away and passes the result to the welcome menu; nothing is
// shown here.
void TaskSimulateOffline::DoStart() {
    if (!awayTimeService_ || !awayService_) {
        NotBuilt(kTypeName, "the offline simulation");
        Complete();
        return;
    }
    // Two limits apply: the time away must be at least 1, and the limited time taken from it must
    // reach MIN_TIME_TO_SIMULATE. A limited time exactly equal to that minimum is simulated; one
    // second less is not.
    if (awayTimeService_->CalculateTimeAwayStartTime() >= 1) {
        const int seconds = awayService_->CalculateLimitedTimeAway();
        if (seconds >= MIN_TIME_TO_SIMULATE) {
            const auto result = awayService_->SimulateGame(seconds);
            if (welcomeMenu_) welcomeMenu_->SetData(result);
        }
    }
    Complete();
}

// --- Tasks whose features are not in this build ----------------------------------------------------------

void TaskShowMainMenu::Inject(DiContainer& c) {
    Task::Inject(c);
    uiSystem_ = c.TryResolveRef<core::ui::UISystem>();
}

// Completes only when the menu calls back, so whatever follows this task waits for the player.
// Without a UI system or a main menu it completes at once.
void TaskShowMainMenu::DoStart() {
    const auto system = uiSystem_.Get();
    if (!system || !system->mainMenu_) {
        NotBuilt(kTypeName, "the main menu");
        Complete();
        return;
    }
    // The callback holds a reference it has to check, not a bare pointer, because the task may be
    // gone by the time the menu calls.
    system->ShowMainMenu([self = platform::RefTo<TaskShowMainMenu>(*this)] {
        if (const auto task = self.Get()) task->Complete();
    });
}

void TaskTryShowWelcomeMenu::Inject(DiContainer& c) {
    Task::Inject(c);
    InjectDependencies(c.TryResolve<IWelcomeMenuController>(),
                       c.TryResolve<modules::tutorials::Primary::ITutorialsService>(),
                       c.TryResolve<GameSystem>());
}

// Takes the services directly, so the task can also be set up without a container; Inject goes
// through here as well.
void TaskTryShowWelcomeMenu::InjectDependencies(
    std::shared_ptr<IWelcomeMenuController> welcomeMenu,
    std::shared_ptr<modules::tutorials::Primary::ITutorialsService> tutorials,
    platform::Ref<GameSystem> gameSystem) {
    welcomeMenu_ = std::move(welcomeMenu);
    tutorials_ = std::move(tutorials);
    gameSystem_ = std::move(gameSystem);
}

// Has three ways out: nothing to show completes at once, a running tutorial or cut-scene credits
// the result without the screen, and otherwise the task completes when the screen calls back.
void TaskTryShowWelcomeMenu::DoStart() {
    if (!welcomeMenu_ || !welcomeMenu_->HasToShow()) {
        Complete();
        return;
    }
    const auto root = gameSystem_.Get();
    // A missing game system counts as no cut-scene and a missing tutorials service as no tutorial,
    // so the screen is shown in those cases.
    const bool cutScene = root && root->IsCutsceneRunning;
    if (cutScene || (tutorials_ && tutorials_->IsAnyTutorialRunning())) {
        platform::Log::Info(
            "#SIMULATION# A tutorial or cut-scene runs; the offline income is credited without "
            "the welcome-back screen");
        // Without this call the income simulated for the time away would be lost to the player, as
        // the screen is skipped.
        welcomeMenu_->ApplyResult();
        Complete();
        return;
    }
    welcomeMenu_->Show([self = platform::RefTo<TaskTryShowWelcomeMenu>(*this)] {
        if (const auto task = self.Get()) task->Complete();
    });
}

void TaskTryStartTutorial::Inject(DiContainer& c) {
    Task::Inject(c);
    tutorialsHelper_ = c.TryResolve<ITutorialGate>();
}

// Doesn't wait for a tutorial it starts: the answer is dropped and the task completes straight
// away, so later tasks may run while the tutorial does.
void TaskTryStartTutorial::DoStart() {
    if (tutorialsHelper_)
        (void)tutorialsHelper_->TryStartAnyTutorial();
    else
        NotBuilt(kTypeName, "the tutorial gate");
    Complete();
}

// --- TaskStartGame, TaskPauseGame, TaskCleanGame
// ------------------------------------------------------------

void TaskStartGame::Inject(DiContainer& c) {
    Task::Inject(c);
    gameSystem_ = c.TryResolve<GameSystem>();
}

void TaskStartGame::DoStart() {
    if (gameSystem_) gameSystem_->StartGame();
    Complete();
}

void TaskPauseGame::Inject(DiContainer& c) {
    Task::Inject(c);
    gameSystem_ = c.TryResolve<GameSystem>();
}

void TaskPauseGame::DoStart() {
    if (gameSystem_) gameSystem_->PauseGameplay();
    Complete();
}

void TaskCleanGame::Inject(DiContainer& c) {
    Task::Inject(c);
    gameSystem_ = c.TryResolve<GameSystem>();
    pushMessaging_ = c.TryResolve<services::notifications::PushMessagingController>();
}

// Pauses play before disposing, so the game isn't running while it is taken apart.
void TaskCleanGame::DoStart() {
    // Held for the teardown: disposing may let the scene go.
    if (const auto game = gameSystem_.Lock()) {
        game->PauseGameplay();
        game->Dispose();
    }
    // Done whether or not the game system was still there, since messaging is held by a reference
    // of its own.
    if (const auto push = pushMessaging_.Lock()) push->Dispose();
    Complete();
}

// --- TaskSetUpFirstSession ------------------------------------------------------------------------------

void TaskSetUpFirstSession::Inject(DiContainer& c) {
    Task::Inject(c);
    storySystem_ = c.TryResolve<rules::IStorySystem>();
    clientsSystem_ = c.TryResolve<rules::IClientsSystem>();
    zonesSystem_ = c.TryResolve<modules::zones::Primary::IZonesSystem>();
    receptionService_ = c.TryResolve<time::ReceptionService>();
}

// Plays the opening story if it hasn't been played and puts one client at the entry of the
// reception's queue. With no such story, or one already played, nothing is spawned and the task
// just completes.
void TaskSetUpFirstSession::DoStart() {
    const auto story = storySystem_ ? storySystem_->Find(FIRST_CUTSCENE_ID) : nullptr;
    if (story && !story->IsPlayed()) {
        // The reception is opened before the story plays and before the client is spawned, so both
        // find it open.
        if (receptionService_) receptionService_->Open();
        story->Play();
        const auto zone = zonesSystem_ ? zonesSystem_->Find(RECEPTION_ZONE_ID) : nullptr;
        // Casting null gives null, so a missing zones system, an unknown id and a zone of another
        // kind all end in the error below.
        const auto reception = std::dynamic_pointer_cast<rules::ReceptionController>(zone);
        // The client is spawned only once the reception is known, so none is left without a queue
        // to stand in.
        const auto client = reception && clientsSystem_ ? clientsSystem_->SpawnClient() : nullptr;
        if (!reception) {
            platform::Log::Error(std::string("#Salon# No reception zone ") + RECEPTION_ZONE_ID +
                                 " for the first session's client");
        } else if (const auto view = reception->ReceptionView().Lock();
                   client && client->Navigation() && view) {
            if (const auto queue = view->queueView.Lock())
                client->Navigation()->Teleport(queue->GetEntryWorldPoint(), platform::Quaternion{});
        }
    }
    Complete();
}

// --- TaskUnloadStartScene -------------------------------------------------------------------------------

void TaskUnloadStartScene::Inject(DiContainer& c) {
    Task::Inject(c);
    scenes_.Inject(c);
}

// Completes at once when the scene isn't loaded, which makes running the task again harmless.
void TaskUnloadStartScene::DoStart() {
    auto* scenes = scenes_.Get(*this);
    if (!scenes || !scenes->IsSceneLoaded(sceneName)) {
        Complete();
        return;
    }
    (void)StartRoutine(Unload());
}

// Hides the loading screen, waits until it is gone, and only then unloads the scene that shows it,
// so the fade isn't cut off. The waits poll every kPollSeconds.
platform::Routine TaskUnloadStartScene::Unload() {
    platform::WaitForSeconds wait(kPollSeconds);
    // The start scene shows the framework's splash or the game's; both are loading screens.
    if (const auto splash = GetWorld() ? GetWorld()->FindObjectOfType<core::ui::LoadingScreen>() : nullptr) {
        // Shared with the callback, so the flag stays valid even if the sequence outlives this
        // routine.
        auto hidden = std::make_shared<bool>(false);
        platform::tween::SequencePtr sequence;
        if (const auto live = splash.Lock()) sequence = live->Hide();
        // The loop ends on the flag or when the sequence is no longer active; a sequence stopped
        // early might not call back, and the flag alone would then leave the routine waiting for
        // good.
        if (sequence) {
            sequence->OnComplete([hidden] { *hidden = true; });
            while (!*hidden && sequence->IsActive()) co_await wait;
        }
    }
    // Looked up and checked again, because the scene may have been unloaded during the wait for
    // the fade.
    auto* scenes = scenes_.Get(*this);
    if (scenes && scenes->IsSceneLoaded(sceneName)) {
        // A null operation means there is nothing to wait for, and the task goes on to complete.
        const auto unload = scenes->UnloadSceneAsync(sceneName);
        while (unload && !unload->isDone()) co_await wait;
    }
    (void)StartRoutine(CleanUpMemory());
    Complete();
}

// Runs as a routine of its own, so the task completes without waiting for the end of the frame or
// the clean-up.
platform::Routine TaskUnloadStartScene::CleanUpMemory() {
    co_await platform::WaitForEndOfFrame{};
    if (auto* scenes = scenes_.Get(*this)) {
        // Garbage goes first, so that assets held only by dead objects can be released by the next
        // call.
        scenes->CollectGarbage();
        scenes->ReleaseUnusedAssets();
    }
}

// --- TaskLoadVolumeData ---------------------------------------------------------------------------------

void TaskLoadVolumeData::Inject(DiContainer& c) {
    Task::Inject(c);
    soundService_ = c.TryResolve<core::audio::ISoundService>();
    musicService_ = c.TryResolve<core::audio::IMusicService>();
}

// Applies the saved volumes to sound and music separately. The saved value is read from the
// concrete services, so another implementation, or none, keeps its volume as it is.
void TaskLoadVolumeData::DoStart() {
    if (const auto sounds = std::dynamic_pointer_cast<core::audio::SoundService>(soundService_))
        sounds->SetVolume(sounds->SavedVolume());
    if (const auto music = std::dynamic_pointer_cast<core::audio::MusicService>(musicService_))
        music->SetVolume(music->SavedVolume());
    Complete();
}

// Makes the task types known to the component registry; a new task class needs its own line here.
void RegisterGameTasks(platform::ComponentRegistry& registry) {
    registry.Register<TaskVeskoRefreshSplashScreen>();
    registry.Register<TaskInitializeGame>();
    registry.Register<TaskLoadCurrentCity>();
    registry.Register<TaskSimulatePositions>();
    registry.Register<TaskSimulateOffline>();
    registry.Register<TaskStartGame>();
    registry.Register<TaskShowMainMenu>();
    registry.Register<TaskSetUpFirstSession>();
    registry.Register<TaskTryShowWelcomeMenu>();
    registry.Register<TaskTryStartTutorial>();
    registry.Register<TaskUnloadStartScene>();
    registry.Register<TaskLoadVolumeData>();
    registry.Register<TaskPauseGame>();
    registry.Register<TaskCleanGame>();
}

}  // namespace salon::game::root
