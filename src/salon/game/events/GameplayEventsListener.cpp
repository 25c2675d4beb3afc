/*
 * Turns game moments into two kinds of effect: SetGameplayState switches people between paused and
 * active, and SendToTutorial passes text events to a running tutorial. Every handler reaches the
 * other systems through Collaborators, which fills ports_ from the container on first use. The
 * weakly held systems are locked for each call, so one that is gone just drops its share of the
 * work. Some handlers ask IsTutorialRunning before building their text; the others leave that test
 * to SendToTutorial.
 */
#include "salon/game/events/GameplayEventsListener.h"

#include <initializer_list>
#include <span>
#include <string_view>

#include "core/text/StringExtensions.h"
#include "core/ui/Menu.h"
#include "core/ui/UISystem.h"
#include "modules/city/CityController.h"
#include "modules/city/Primary/ICitySystem.h"
#include "modules/tutorials/Primary/ITutorialsService.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/objects/GameObject.h"
#include "salon/game/city/VeskoCityView.h"
#include "salon/game/events/PeopleGameplayState.h"
#include "salon/rules/clients/ClientController.h"
#include "salon/rules/clients/Primary/IClientsSystem.h"
#include "salon/rules/employees/EmployeeController.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"
#include "salon/rules/offers/IFlashOfferSystem.h"
#include "salon/rules/stories/StoryController.h"
#include "salon/rules/zones/VeskoZoneController.h"
#include "salon/rules/zones/upgrades/UpgradeController.h"

namespace salon::game::events {

namespace {

std::string Format(std::string_view pattern, std::initializer_list<std::string> args) {
    // The span only views the initializer list's array, which lives until the end of the full
    // expression that called Format; it must not be kept beyond that.
    return platform::Localization::FormatText(pattern,
                                              std::span<const std::string>(args.begin(), args.size()));
}

std::string MenuName(core::ui::Menu& menu) {
    const auto object = menu.gameObject();
    // Upper case is the form menu names take in tutorial events: an object named "Staff" is
    // reported as "STAFF". A menu without an object gives an empty name.
    return core::StringExtensions::ToUpper(object ? object->name() : std::string());
}

}  // namespace

const GameplayEventsListener::Ports& GameplayEventsListener::Collaborators() {
    if (resolved_) return ports_;
    const auto container = container_.Get();
    // With no container to ask, resolved_ stays false, so the next call tries again, and ports_ is
    // handed out as it stands.
    if (!container) return ports_;
    // Set before the lookups: if resolving a system leads back here, that inner call returns the
    // ports filled so far instead of starting the lookups over. It also means a system not found
    // now is not looked up again.
    resolved_ = true;
    ports_.clients = container->TryResolve<rules::IClientsSystem>();
    ports_.employees = container->TryResolve<rules::IEmployeesSystem>();
    ports_.tutorials = container->TryResolve<modules::tutorials::Primary::ITutorialsService>();
    ports_.cities = container->TryResolve<modules::city::Primary::ICitySystem>();
    ports_.flashOffers = container->TryResolve<rules::IFlashOfferSystem>();
    ports_.uiSystem = container->TryResolveRef<core::ui::UISystem>();
    return ports_;
}

void GameplayEventsListener::OnGameplayPaused() { SetGameplayState(false); }

void GameplayEventsListener::OnGameplayResumed() { SetGameplayState(true); }

// Pause and resume share this path, so both reach the same groups of people; they differ in the
// flag passed on and in the door check at the end.
void GameplayEventsListener::SetGameplayState(bool active) {
    if (const auto clients = Collaborators().clients.lock()) {
        // A copy: a held arrival delivered on resume may let a client go.
        const auto list = clients->Clients();
        for (const auto& client : list)
            if (client) SetPersonGameplayState(*client, client->GameplayNavigation(), active);
    }
    // Before the city has loaded there are no employees to touch.
    if (const auto employees = Collaborators().employees.lock(); employees && employees->IsInitialized()) {
        // Held by value, so the walk below runs over the listener's own table even if a resumed
        // employee causes the system's to change.
        const auto byArea = employees->WorkingEmployeesByArea();
        for (const auto& [area, list] : byArea)
            for (const auto& employee : list)
                if (employee) SetPersonGameplayState(*employee, employee->GameplayNavigation(), active);
    }
    // Runs after the people have been set active again, since the doors then look for who is
    // standing in them.
    if (active) RecheckDoors();
}

void GameplayEventsListener::RecheckDoors() {
    const auto cities = Collaborators().cities.lock();
    const auto city = cities ? cities->CurrentLoadedCity() : nullptr;
    // The system, a loaded city and a view of the salon's own type may each be missing; the cast
    // gives null for any other kind of view, and then there are no doors to check.
    auto* view = city ? dynamic_cast<city::VeskoCityView*>(city->View().Get()) : nullptr;
    if (!view) return;
    // Sensor references that no longer lead to an object are passed over.
    for (const auto& sensor : view->DoorSensors())
        if (auto* door = sensor.Get()) door->ForceOverlap();
}

bool GameplayEventsListener::IsTutorialRunning() {
    const auto tutorials = Collaborators().tutorials.lock();
    return tutorials && tutorials->IsAnyTutorialRunning();
}

void GameplayEventsListener::SendToTutorial(const std::string& eventId) {
    const auto tutorials = Collaborators().tutorials.lock();
    // Tested here as well, so a handler may call this without asking first.
    if (tutorials && tutorials->IsAnyTutorialRunning()) tutorials->OnGameplayEventTriggered(eventId);
}

void GameplayEventsListener::OnMenuOpen(core::ui::Menu& menu) {
    // Asked first, so the name and the text are not built when no tutorial would receive them.
    if (IsTutorialRunning()) SendToTutorial(Format(UI_OPEN, {MenuName(menu)}));
}

void GameplayEventsListener::OnMenuClosed(core::ui::Menu& menu) {
    // While a tutorial runs, the close is only reported to it; a waiting tutorial is not started
    // on top of it.
    if (IsTutorialRunning()) {
        SendToTutorial(Format(UI_CLOSE, {MenuName(menu)}));
        return;
    }
    const auto* ui = Collaborators().uiSystem.Get();
    // Without a UI system no menu counts as open, so the start below may still be tried.
    const bool menuStillOpen = ui && ui->topMostMenu().Get() != nullptr;
    if (!menuStillOpen && ports_.tryStartTutorialAfterMenuCloses)
        (void)ports_.tryStartTutorialAfterMenuCloses();
}

void GameplayEventsListener::OnStoryStarted(rules::StoryController& story) {
    // The constant is a prefix and the id is joined straight onto it: a story with id "intro"
    // sends the STORY_STARTED text followed by "intro". The two story handlers below work the same
    // way.
    SendToTutorial(STORY_STARTED + story.StaticModel().id);
}

void GameplayEventsListener::OnStoryFinished(rules::StoryController& story) {
    SendToTutorial(STORY_FINISHED + story.StaticModel().id);
}

void GameplayEventsListener::OnStoryUnlocked(rules::StoryController& story) {
    SendToTutorial(STORY_UNLOCKED + story.StaticModel().id);
}

void GameplayEventsListener::OnStaminaActivated() { SendToTutorial(STAMINA_ACTIVATED); }

void GameplayEventsListener::OnSpotSelected() { SendToTutorial(SPOT_SELECTED); }

void GameplayEventsListener::OnStoryWidgetSlideIn() { SendToTutorial(STORY_WIDGET_IN); }

void GameplayEventsListener::OnStoryWidgetSlideOut() { SendToTutorial(STORY_WIDGET_OUT); }

void GameplayEventsListener::OnZoneLevelUp(rules::VeskoZoneController& zone) {
    // Offers depend on zone levels, tutorial or not.
    if (const auto offers = Collaborators().flashOffers.lock()) offers->Refresh();
    // Has to stay below the refresh; returning earlier would leave the offers out of date outside
    // a tutorial.
    if (!IsTutorialRunning()) return;
    const auto& model = zone.model();
    // A zone lacking its model or template is still reported, with an empty id; without a model
    // the level is 0. For id "z1" at level 3 the arguments are "z1" and "3".
    const std::string id = model && model->templateModel ? model->templateModel->id : std::string();
    SendToTutorial(Format(ZONE_LEVEL_UP, {id, std::to_string(model ? model->level : 0)}));
}

// The arguments go in the order id, then level: "u1" at level 4 gives "u1" and "4".
void GameplayEventsListener::OnUpgradedLevelUp(rules::UpgradeController& upgrade) {
    if (IsTutorialRunning())
        SendToTutorial(Format(UPGRADE_LEVEL_UP, {upgrade.ID(), std::to_string(upgrade.Level())}));
}

void GameplayEventsListener::OnStyleSelected() { SendToTutorial(STYLE_SELECTED); }

// The level is appended to the constant as decimal text, so level 3 sends the STYLE_LEVEL text
// followed by "3".
void GameplayEventsListener::OnStyleLevelUp(int level) {
    SendToTutorial(STYLE_LEVEL + std::to_string(level));
}

void GameplayEventsListener::OnStyleBeardsSwitch() { SendToTutorial(STYLE_BEARDS_SELECTED); }

void GameplayEventsListener::OnClientAttended() { SendToTutorial(CLIENT_ATTENDED); }

void GameplayEventsListener::OnClientHairCutted() { SendToTutorial(CLIENT_HAIR_CUTTED); }

// The section name goes in with its case unchanged, unlike menu names, so it has to match the
// spelling the tutorial waits for.
void GameplayEventsListener::OnShopSectionFocused(const std::string& sectionName) {
    SendToTutorial(Format(SHOP_FOCUS, {sectionName}));
}

void GameplayEventsListener::OnStaffSelected() { SendToTutorial(STAFF_SELECTED); }

void GameplayEventsListener::OnAddInvestmentClicked() { SendToTutorial(ADD_INVESTMENT); }

void GameplayEventsListener::OnLaunchMarketingCampaignClicked() { SendToTutorial(LAUNCH_MARKETING_CAMPAIGN); }

}  // namespace salon::game::events
