#pragma once

namespace salon::ui::framework {

// The name under which the screens' installer binds the quests menu's controller as IMenuController.
inline constexpr char kQuestMenuController[] = "questMenuController";

// The quests menu's controller as the HUD and the quest glue reach it.
class IQuestMenuController {
  public:
    virtual ~IQuestMenuController() = default;
    // Opens the menu; its widgets are rebuilt on opening.
    virtual void Show() = 0;
    // Rebuilds the widgets while the menu is visible; nothing otherwise.
    virtual void RefreshIfVisible() = 0;
};

}  // namespace salon::ui::framework
