#pragma once

#include <array>
#include <span>
#include <string_view>

namespace salon::game::root {

// One entry of the game root's orders: the system's name and whether the system is in this build. An
// entry that is not built is skipped; the feature that brings it flips the flag and fills its hook.
struct RootEntry {
    std::string_view name;
    bool built = true;
};

// The systems by name; every order below refers to them through these names, as do the hooks.
inline constexpr std::string_view kCamera = "camera service";
inline constexpr std::string_view kWalk = "walk system";
inline constexpr std::string_view kCurrency = "currency service";
inline constexpr std::string_view kStatistics = "statistics system";
inline constexpr std::string_view kZones = "zones system";
inline constexpr std::string_view kPeople = "people system";
inline constexpr std::string_view kClients = "clients system";
inline constexpr std::string_view kSchedule = "schedule service";
inline constexpr std::string_view kCity = "city system";
inline constexpr std::string_view kStyles = "styles system";
inline constexpr std::string_view kSelect = "select service";
inline constexpr std::string_view kVideo = "video service";
inline constexpr std::string_view kTimedJobs = "timed jobs system";
inline constexpr std::string_view kFinancialSummary = "financial summary service";
inline constexpr std::string_view kVfx = "vfx service";
inline constexpr std::string_view kActors = "actors system";
inline constexpr std::string_view kBoosting = "boosting system";
inline constexpr std::string_view kStory = "story system";
inline constexpr std::string_view kManagers = "managers service";
inline constexpr std::string_view kVideoBooster = "video booster system";
inline constexpr std::string_view kResourcesEffects = "resources effects service";
inline constexpr std::string_view kCutscene = "cut-scene system";
inline constexpr std::string_view kQuest = "quest system";
inline constexpr std::string_view kMarketing = "marketing service";
inline constexpr std::string_view kTutorials = "tutorials service";
inline constexpr std::string_view kTutorialGate = "tutorial gate";
inline constexpr std::string_view kUi = "UI system";
inline constexpr std::string_view kProfitsMultiplier = "profits multiplier system";
inline constexpr std::string_view kFlashOffer = "flash offer system";
inline constexpr std::string_view kPropPeople = "prop people system";
inline constexpr std::string_view kWaitingArea = "waiting area service";
inline constexpr std::string_view kEmployees = "employees system";
inline constexpr std::string_view kCards = "cards service";
inline constexpr std::string_view kClock = "game clock";
inline constexpr std::string_view kGameplayEvents = "gameplay events listener";

// Initialisation. The employees system and the cards service start with the city scene, and the clock is
// set by the start-up tasks, so none of them is here.
inline constexpr std::array kInitializeOrder{
    RootEntry{kCamera},
    RootEntry{kWalk},
    RootEntry{kCurrency},
    RootEntry{kStatistics},
    RootEntry{kZones},
    RootEntry{kPeople},
    RootEntry{kClients},
    RootEntry{kSchedule},
    RootEntry{kCity},
    RootEntry{kStyles},
    RootEntry{kSelect},
    RootEntry{kVideo},
    RootEntry{kTimedJobs},
    RootEntry{kFinancialSummary},
    RootEntry{kVfx},
    RootEntry{kActors},
    RootEntry{kBoosting},
    RootEntry{kStory},
    RootEntry{kManagers},
    RootEntry{kVideoBooster},
    RootEntry{kResourcesEffects},
    RootEntry{kCutscene},
    RootEntry{kQuest},
    RootEntry{kMarketing},
    RootEntry{kTutorials},
    RootEntry{kTutorialGate},
    RootEntry{kUi},
    RootEntry{kProfitsMultiplier},
    RootEntry{kFlashOffer},
    RootEntry{kPropPeople},
    RootEntry{kWaitingArea},
};

// Disposal. The UI goes early so no screen reads a system already gone; the marketing service has no
// dispose step.
inline constexpr std::array kDisposeOrder{
    RootEntry{kClients},
    RootEntry{kUi},
    RootEntry{kCamera},
    RootEntry{kWalk},
    RootEntry{kStatistics},
    RootEntry{kZones},
    RootEntry{kPeople},
    RootEntry{kCurrency},
    RootEntry{kSchedule},
    RootEntry{kTimedJobs},
    RootEntry{kFinancialSummary},
    RootEntry{kVfx},
    RootEntry{kActors},
    RootEntry{kCity},
    RootEntry{kStory},
    RootEntry{kStyles},
    RootEntry{kManagers},
    RootEntry{kVideo},
    RootEntry{kSelect},
    RootEntry{kBoosting},
    RootEntry{kCards},
    RootEntry{kVideoBooster},
    RootEntry{kResourcesEffects},
    RootEntry{kCutscene},
    RootEntry{kQuest},
    RootEntry{kTutorials},
    RootEntry{kTutorialGate},
    RootEntry{kProfitsMultiplier},
    RootEntry{kFlashOffer},
    RootEntry{kPropPeople},
    RootEntry{kWaitingArea},
};

// One gameplay frame. The clock goes first, so every clock listener runs before the UI of that frame.
inline constexpr std::array kGameplayTickOrder{
    RootEntry{kClock},
    RootEntry{kUi},
    RootEntry{kCamera},
    RootEntry{kWalk},
    RootEntry{kPeople},
    RootEntry{kClients},
    RootEntry{kEmployees},
    RootEntry{kTimedJobs},
    RootEntry{kBoosting},
    RootEntry{kVideoBooster},
    RootEntry{kProfitsMultiplier},
    RootEntry{kFlashOffer},
    RootEntry{kZones},
    RootEntry{kMarketing},
    RootEntry{kWaitingArea},
};

// One cut-scene frame: the interface, the camera and the walkers only.
inline constexpr std::array kCutsceneTickOrder{
    RootEntry{kUi},
    RootEntry{kCamera},
    RootEntry{kWalk},
};

// Told when gameplay pauses and resumes.
inline constexpr std::array kModeListeners{
    RootEntry{kGameplayEvents},
};

// Collaborators of the root and its clock, schedule and reception glue that later features bring; each
// call site skips the missing one.
inline constexpr std::array kPendingGlue{
    RootEntry{"root: tutorial lock TIME_FLOW (tutorial gate)"},
    RootEntry{"clock listener: client spawner minute"},
    RootEntry{"clock listener: ENERGY tutorial on the main menu (UI system, tutorial gate)"},
    RootEntry{"schedule listener: client spawner spawn rate"},
    RootEntry{"managers listener: header refresh (UI system)"},
    RootEntry{"marketing listener: HUD marketing button, marketing menu buttons (UI system)"},
    RootEntry{"profits multiplier listener: HUD booster-timer tab (UI system)"},
    RootEntry{"gems listener: loading popup, header gems, top menu, error popup (UI system)"},
    RootEntry{"gameplay events listener: tutorial due once the last menu closes (tutorial gate)"},
};

struct RootOrder {
    std::string_view name;
    std::span<const RootEntry> entries;
};

inline constexpr std::array kRootOrders{
    RootOrder{"initialize", kInitializeOrder},      RootOrder{"dispose", kDisposeOrder},
    RootOrder{"gameplay tick", kGameplayTickOrder}, RootOrder{"cut-scene tick", kCutsceneTickOrder},
    RootOrder{"mode listeners", kModeListeners},    RootOrder{"pending glue", kPendingGlue},
};

}  // namespace salon::game::root
