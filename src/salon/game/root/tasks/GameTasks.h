#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/kernel/Task.h"
#include "data/splash/TaskRefreshSplashScreen.h"
#include "platform/engine/InjectedService.h"
#include "platform/routines/Routine.h"

namespace modules::away::Primary {
class IAwayService;
}
namespace modules::away::Secondary {
class IAwayTimeService;
}
namespace modules::city::Primary {
class ICitySystem;
}
namespace modules::zones::Primary {
class IZonesSystem;
}
namespace modules::schedule::Primary {
class IScheduleService;
}
namespace modules::time::Primary {
class ITimeService;
}
namespace modules::managers::Primary {
class IManagerService;
}
namespace modules::tutorials::Secondary {
class ITutorialProgressService;
}
namespace modules::tutorials::Primary {
class ITutorialsService;
}
namespace data::save {
class ISaveService;
}
namespace core::ui {
class UISystem;
}
namespace core::audio {
class ISoundService;
class IMusicService;
}  // namespace core::audio
namespace services::notifications {
class PushMessagingController;
}
namespace salon::rules {
class IStylesPersistenceService;
class IFinancialSummaryService;
class IStoryPersistenceService;
class IProfitsMultiplierPersistenceService;
class BoostingPersistanceDataService;
class IEmployeesSystem;
class IStorySystem;
class IClientsSystem;
}  // namespace salon::rules
namespace salon::game {
class ITutorialGate;
class IWelcomeMenuController;
}  // namespace salon::game
namespace salon::game::statistics {
class VeskoStatisticsService;
}
namespace salon::game::time {
class ReceptionService;
}

namespace platform {
class ComponentRegistry;
}

namespace salon::game {
class IWelcomeMenuController;
}

namespace salon::game::root {

class GameSystem;

// The start scene's splash task: shows the splash and enters the game scene, and turns a refused login into
// the update or error popup. It knows the splash as a loading screen; the boot scene gives it the game's own.
class TaskVeskoRefreshSplashScreen
    : public platform::Cloneable<TaskVeskoRefreshSplashScreen, data::splash::TaskRefreshSplashScreen> {
  public:
    static constexpr std::string_view kTypeName = "TaskVeskoRefreshSplashScreen";
};

// Runs the game root's initialisation, then loads the global systems from the save record: the clock, styles,
// the current city's financial summary, stories, managers, tutorials, boosting and profit multipliers.
class TaskInitializeGame : public platform::Cloneable<TaskInitializeGame, core::kernel::Task> {
  public:
    void Inject(platform::DiContainer& container) override;
    void DoStart() override;
    static constexpr std::string_view kTypeName = "TaskInitializeGame";

  private:
    platform::Ref<GameSystem> gameSystem_;
    std::shared_ptr<data::save::ISaveService> saveService_;
    std::shared_ptr<rules::IStylesPersistenceService> stylesPersistenceService_;
    std::shared_ptr<rules::IFinancialSummaryService> financialSummaryService_;
    std::shared_ptr<rules::IStoryPersistenceService> storyPersistenceService_;
    std::shared_ptr<modules::managers::Primary::IManagerService> managerService_;
    std::shared_ptr<modules::tutorials::Secondary::ITutorialProgressService> tutorialProgressService_;
    std::shared_ptr<modules::time::Primary::ITimeService> timeService_;
    std::shared_ptr<rules::IProfitsMultiplierPersistenceService> profitsMultiplierService_;
    std::shared_ptr<rules::BoostingPersistanceDataService> boostingPersistanceData_;
};

// Loads the current city of the save record and waits for it. A record without any city is a new game: its
// built zones get their level statistics. A failed load is logged and the task still completes.
class TaskLoadCurrentCity : public platform::Cloneable<TaskLoadCurrentCity, core::kernel::Task> {
  public:
    // Whether the last load was of a new game; kept until the next load.
    static inline bool IsNewGame = false;

    void Inject(platform::DiContainer& container) override;
    void DoStart() override;
    static constexpr std::string_view kTypeName = "TaskLoadCurrentCity";

    // The statistics of a new game's zones: each built zone's level, one count of its type for every level
    // from 1 to its own (as its level-ups would have counted), and its upgrades' levels.
    static void SeedNewGameStatistics(modules::zones::Primary::IZonesSystem& zones,
                                      statistics::VeskoStatisticsService& statistics);

  private:
    platform::Routine Load();

    std::shared_ptr<modules::city::Primary::ICitySystem> citySystem_;
    std::shared_ptr<data::save::ISaveService> saveService_;
    std::shared_ptr<statistics::VeskoStatisticsService> statistics_;
    std::shared_ptr<modules::zones::Primary::IZonesSystem> zonesSystem_;
};

// Opens the reception, moves the clock to the first opening time when the salon is closed, and places the
// working employees on free idle slots of their receptions.
class TaskSimulatePositions : public platform::Cloneable<TaskSimulatePositions, core::kernel::Task> {
  public:
    static constexpr const char* OPEN = "open";

    void Inject(platform::DiContainer& container) override;
    void DoStart() override;
    static constexpr std::string_view kTypeName = "TaskSimulatePositions";

  private:
    void PlaceWorkingEmployees();

    std::shared_ptr<rules::IEmployeesSystem> employeesSystem_;
    std::shared_ptr<modules::time::Primary::ITimeService> timeService_;
    std::shared_ptr<modules::schedule::Primary::IScheduleService> scheduleService_;
    std::shared_ptr<modules::zones::Primary::IZonesSystem> zonesSystem_;
    std::shared_ptr<time::ReceptionService> receptionService_;
};

// The offline earnings of the time away: with a save timestamp and at least MIN_TIME_TO_SIMULATE seconds
// away (held to the limit), simulates them and hands the result to the welcome-back screen, when one is
// bound. Completes in every case.
class TaskSimulateOffline : public platform::Cloneable<TaskSimulateOffline, core::kernel::Task> {
  public:
    static constexpr int MIN_TIME_TO_SIMULATE = 300;
    void Inject(platform::DiContainer& container) override;
    void DoStart() override;
    static constexpr std::string_view kTypeName = "TaskSimulateOffline";

  private:
    std::shared_ptr<modules::away::Secondary::IAwayTimeService> awayTimeService_;
    std::shared_ptr<modules::away::Primary::IAwayService> awayService_;
    std::shared_ptr<IWelcomeMenuController> welcomeMenu_;
};

// Starts gameplay.
class TaskStartGame : public platform::Cloneable<TaskStartGame, core::kernel::Task> {
  public:
    void Inject(platform::DiContainer& container) override;
    void DoStart() override;
    static constexpr std::string_view kTypeName = "TaskStartGame";

  private:
    platform::Ref<GameSystem> gameSystem_;
};

// Shows the scene's main menu and completes once it is shown; without an interface, at once. No cut-scene
// is in this build, so none holds the menu back.
class TaskShowMainMenu : public platform::Cloneable<TaskShowMainMenu, core::kernel::Task> {
  public:
    void Inject(platform::DiContainer& container) override;
    void DoStart() override;
    static constexpr std::string_view kTypeName = "TaskShowMainMenu";

  private:
    platform::Ref<core::ui::UISystem> uiSystem_;
};

// A first session: when the first story has not been played, opens the reception, plays the story and sends
// one client to the reception's entry.
class TaskSetUpFirstSession : public platform::Cloneable<TaskSetUpFirstSession, core::kernel::Task> {
  public:
    static constexpr const char* FIRST_CUTSCENE_ID = "MAIN_CHAPTER_1";
    static constexpr const char* RECEPTION_ZONE_ID = "B_RECEPTION_AREA";

    void Inject(platform::DiContainer& container) override;
    void DoStart() override;
    static constexpr std::string_view kTypeName = "TaskSetUpFirstSession";

  private:
    std::shared_ptr<rules::IStorySystem> storySystem_;
    std::shared_ptr<rules::IClientsSystem> clientsSystem_;
    std::shared_ptr<modules::zones::Primary::IZonesSystem> zonesSystem_;
    std::shared_ptr<time::ReceptionService> receptionService_;
};

// Offers the welcome-back screen when the offline simulation left income to show, and completes once the
// screen has hidden; while a tutorial or a cut-scene runs the income is credited without the screen.
class TaskTryShowWelcomeMenu : public platform::Cloneable<TaskTryShowWelcomeMenu, core::kernel::Task> {
  public:
    void Inject(platform::DiContainer& container) override;
    void InjectDependencies(std::shared_ptr<IWelcomeMenuController> welcomeMenu,
                            std::shared_ptr<modules::tutorials::Primary::ITutorialsService> tutorials,
                            platform::Ref<GameSystem> gameSystem);
    void DoStart() override;
    static constexpr std::string_view kTypeName = "TaskTryShowWelcomeMenu";

  private:
    std::shared_ptr<IWelcomeMenuController> welcomeMenu_;
    std::shared_ptr<modules::tutorials::Primary::ITutorialsService> tutorials_;
    // Its cut-scene flag.
    platform::Ref<GameSystem> gameSystem_;
};

// Starts a due tutorial through the tutorial gate, then completes; without a gate it only completes.
class TaskTryStartTutorial : public platform::Cloneable<TaskTryStartTutorial, core::kernel::Task> {
  public:
    void Inject(platform::DiContainer& container) override;
    void DoStart() override;
    static constexpr std::string_view kTypeName = "TaskTryStartTutorial";

  private:
    std::shared_ptr<ITutorialGate> tutorialsHelper_;
};

// Unloads the start scene when it is still loaded: fades the loading screen it shows (whichever kind),
// unloads it, then cleans memory up without waiting. Completes at once when the scene is not loaded.
class TaskUnloadStartScene : public platform::Cloneable<TaskUnloadStartScene, core::kernel::Task> {
  public:
    static constexpr float kPollSeconds = 0.1f;
    std::string sceneName;

    void Inject(platform::DiContainer& container) override;
    void DoStart() override;
    static constexpr std::string_view kTypeName = "TaskUnloadStartScene";
    template <class V>
    void Describe(V& v) {
        core::kernel::Task::Describe(v);
        v("sceneName", sceneName);
    }

  private:
    platform::Routine Unload();
    platform::Routine CleanUpMemory();

    platform::InjectedService<platform::SceneManager> scenes_;
};

// Applies the saved effects and music volumes.
class TaskLoadVolumeData : public platform::Cloneable<TaskLoadVolumeData, core::kernel::Task> {
  public:
    void Inject(platform::DiContainer& container) override;
    void DoStart() override;
    static constexpr std::string_view kTypeName = "TaskLoadVolumeData";

  private:
    std::shared_ptr<core::audio::ISoundService> soundService_;
    std::shared_ptr<core::audio::IMusicService> musicService_;
};

// Pauses gameplay (restart and exit sets).
class TaskPauseGame : public platform::Cloneable<TaskPauseGame, core::kernel::Task> {
  public:
    void Inject(platform::DiContainer& container) override;
    void DoStart() override;
    static constexpr std::string_view kTypeName = "TaskPauseGame";

  private:
    platform::Ref<GameSystem> gameSystem_;
};

// Pauses and disposes the game root, then lets the push messaging go (restart and exit sets).
class TaskCleanGame : public platform::Cloneable<TaskCleanGame, core::kernel::Task> {
  public:
    void Inject(platform::DiContainer& container) override;
    void DoStart() override;
    static constexpr std::string_view kTypeName = "TaskCleanGame";

  private:
    platform::Ref<GameSystem> gameSystem_;
    platform::Ref<services::notifications::PushMessagingController> pushMessaging_;
};

void RegisterGameTasks(platform::ComponentRegistry& registry);

}  // namespace salon::game::root
