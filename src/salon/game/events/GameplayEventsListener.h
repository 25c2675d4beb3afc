#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/di/ContainerHandle.h"
#include "platform/objects/Ref.h"
#include "salon/game/tutorials/TutorialFsmEvents.h"
#include "salon/rules/events/IGameplayEventsListener.h"

namespace core::ui {
class UISystem;
}
namespace modules::city::Primary {
class ICitySystem;
}
namespace modules::tutorials::Primary {
class ITutorialsService;
}
namespace salon::rules {
class IClientsSystem;
class IEmployeesSystem;
class IFlashOfferSystem;
}  // namespace salon::rules

namespace salon::game::events {

// The salon's one gameplay events listener. Pausing and resuming gameplay freezes and unfreezes every
// client and working employee; every other moment becomes a text event for the running tutorial and is
// dropped outside one, except that a zone level-up always refreshes the flash offers and closing the last
// menu may start a tutorial that was waiting for it. It keeps no state of its own.
class GameplayEventsListener final : public rules::IGameplayEventsListener {
  public:
    static constexpr const char* UI_OPEN = tutorials::TutorialFsmEvents::MENU_OPEN_FORMAT;
    static constexpr const char* UI_CLOSE = tutorials::TutorialFsmEvents::MENU_CLOSED_FORMAT;
    static constexpr const char* STORY_STARTED = tutorials::TutorialFsmEvents::STORY_STARTED;
    static constexpr const char* STORY_FINISHED = tutorials::TutorialFsmEvents::STORY_FINISHED;
    static constexpr const char* STORY_UNLOCKED = tutorials::TutorialFsmEvents::STORY_UNLOCKED;
    static constexpr const char* STAMINA_ACTIVATED = tutorials::TutorialFsmEvents::STAMINA_ACTIVATED;
    static constexpr const char* SPOT_SELECTED = tutorials::TutorialFsmEvents::SPOT_SELECTED;
    static constexpr const char* STORY_WIDGET_IN = tutorials::TutorialFsmEvents::STORY_WIDGET_IN;
    static constexpr const char* STORY_WIDGET_OUT = tutorials::TutorialFsmEvents::STORY_WIDGET_OUT;
    static constexpr const char* ZONE_LEVEL_UP = tutorials::TutorialFsmEvents::ZONE_LEVEL_UP_FORMAT;
    static constexpr const char* UPGRADE_LEVEL_UP = tutorials::TutorialFsmEvents::UPGRADE_LEVEL_UP_FORMAT;
    static constexpr const char* STYLE_SELECTED = tutorials::TutorialFsmEvents::STYLE_SELECTED;
    static constexpr const char* STYLE_LEVEL = tutorials::TutorialFsmEvents::STYLE_LEVELUP;
    static constexpr const char* STYLE_BEARDS_SELECTED = tutorials::TutorialFsmEvents::STYLE_BEARDS_SELECTED;
    static constexpr const char* CLIENT_ATTENDED = tutorials::TutorialFsmEvents::CLIENT_ATTENDED;
    static constexpr const char* CLIENT_HAIR_CUTTED = tutorials::TutorialFsmEvents::CLIENT_HAIR_CUTTED;
    static constexpr const char* SHOP_FOCUS = tutorials::TutorialFsmEvents::GACHAS_SHOP_FOCUS;
    static constexpr const char* STAFF_SELECTED = tutorials::TutorialFsmEvents::STAFF_SELECTED;
    static constexpr const char* ADD_INVESTMENT = tutorials::TutorialFsmEvents::ADD_INVESTMENT;
    static constexpr const char* LAUNCH_MARKETING_CAMPAIGN =
        tutorials::TutorialFsmEvents::LAUNCH_MARKETING_CAMPAIGN;

    // The systems are the container's; held weakly, since several of them report back here.
    struct Ports {
        std::weak_ptr<rules::IClientsSystem> clients;
        std::weak_ptr<rules::IEmployeesSystem> employees;
        std::weak_ptr<modules::tutorials::Primary::ITutorialsService> tutorials;
        std::weak_ptr<modules::city::Primary::ICitySystem> cities;
        std::weak_ptr<rules::IFlashOfferSystem> flashOffers;
        // Whose menu stack tells whether a menu is still open.
        platform::Ref<core::ui::UISystem> uiSystem;
        // The tutorial gate's start of a tutorial waiting for the last menu to close; empty while the gate
        // is not in the build.
        std::function<bool()> tryStartTutorialAfterMenuCloses;
    };

    explicit GameplayEventsListener(Ports ports) : ports_(std::move(ports)) {}
    // Finds its collaborators in the container at its first report, not when it is made: the employees,
    // zones and boosting glue take this listener while they are being built themselves.
    explicit GameplayEventsListener(platform::ContainerHandle container) : container_(std::move(container)) {}

    void SetTryStartTutorialAfterMenuCloses(std::function<bool()> tryStart) {
        ports_.tryStartTutorialAfterMenuCloses = std::move(tryStart);
    }

    void OnGameplayPaused() override;
    void OnGameplayResumed() override;
    void OnMenuOpen(core::ui::Menu& menu) override;
    void OnMenuClosed(core::ui::Menu& menu) override;
    void OnStoryStarted(rules::StoryController& story) override;
    void OnStoryFinished(rules::StoryController& story) override;
    void OnStoryUnlocked(rules::StoryController& story) override;
    void OnStaminaActivated() override;
    void OnSpotSelected() override;
    void OnStoryWidgetSlideIn() override;
    void OnStoryWidgetSlideOut() override;
    void OnZoneLevelUp(rules::VeskoZoneController& zone) override;
    void OnUpgradedLevelUp(rules::UpgradeController& upgrade) override;
    void OnStyleSelected() override;
    void OnStyleLevelUp(int level) override;
    void OnStyleBeardsSwitch() override;
    void OnClientAttended() override;
    void OnClientHairCutted() override;
    void OnShopSectionFocused(const std::string& sectionName) override;
    void OnStaffSelected() override;
    void OnAddInvestmentClicked() override;
    void OnLaunchMarketingCampaignClicked() override;

  private:
    // The collaborators, looked up once the first time they are needed when made from a container.
    [[nodiscard]] const Ports& Collaborators();

    // Every client, and every working employee once the employees system runs; then, on resume, the doors.
    void SetGameplayState(bool active);
    // Doors of the loaded salon city re-check who stands in them, so people who stopped there while
    // paused get their door opened.
    void RecheckDoors();
    [[nodiscard]] bool IsTutorialRunning();
    // Hands the text to the running tutorial; nothing outside one.
    void SendToTutorial(const std::string& eventId);

    Ports ports_;
    platform::ContainerHandle container_;
    bool resolved_ = false;
};

}  // namespace salon::game::events
