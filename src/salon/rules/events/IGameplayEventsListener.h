#pragma once

#include <string>

namespace core::ui {
class Menu;
}

namespace salon::rules {

class StoryController;
class UpgradeController;
class VeskoZoneController;

// The one port through which the salon reports notable moments of play; implemented by the game. Every
// operation returns nothing: a reporter never waits for or depends on what the listener does. A moment
// may be reported again (a story unlock at every refresh); listeners treat repeats as one.
class IGameplayEventsListener {
  public:
    virtual ~IGameplayEventsListener() = default;
    virtual void OnGameplayPaused() = 0;
    virtual void OnGameplayResumed() = 0;
    virtual void OnMenuOpen(core::ui::Menu& menu) = 0;
    virtual void OnMenuClosed(core::ui::Menu& menu) = 0;
    virtual void OnStoryStarted(StoryController& story) = 0;
    virtual void OnStoryFinished(StoryController& story) = 0;
    virtual void OnStoryUnlocked(StoryController& story) = 0;
    virtual void OnStaminaActivated() = 0;
    virtual void OnSpotSelected() = 0;
    virtual void OnStoryWidgetSlideIn() = 0;
    virtual void OnStoryWidgetSlideOut() = 0;
    virtual void OnZoneLevelUp(VeskoZoneController& zone) = 0;
    virtual void OnUpgradedLevelUp(UpgradeController& upgrade) = 0;
    virtual void OnStyleSelected() = 0;
    // The style's new level.
    virtual void OnStyleLevelUp(int level) = 0;
    virtual void OnStyleBeardsSwitch() = 0;
    virtual void OnClientAttended() = 0;
    virtual void OnClientHairCutted() = 0;
    virtual void OnShopSectionFocused(const std::string& sectionName) = 0;
    virtual void OnStaffSelected() = 0;
    virtual void OnAddInvestmentClicked() = 0;
    virtual void OnLaunchMarketingCampaignClicked() = 0;
};

}  // namespace salon::rules
