#pragma once

#include <string>

namespace salon::game {

// What the salon's quests ask of the screens. The UI binds it; while it is not bound (a game without its
// interface) the quest system and its listener skip these steps.
class IQuestScreens {
  public:
    virtual ~IQuestScreens() = default;
    // The HUD's quest badge.
    virtual void SetQuestAlertActive(bool isActive) = 0;
    // Whether the HUD's new-event widget can take a notice yet.
    [[nodiscard]] virtual bool IsNewEventWidgetInitialized() const = 0;
    // Queues a HUD notice with that icon and the text of the key in the sheet "UI".
    virtual void QueueNotice(const std::string& icon, const std::string& textKey, bool showAlert) = 0;
    // Rebuilds the quest menu's widgets while the menu is visible.
    virtual void RefreshQuestMenuIfVisible() = 0;
};

}  // namespace salon::game
