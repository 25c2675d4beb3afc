#pragma once

#include <memory>

namespace salon::rules {
class StyleController;
}

namespace salon::ui::menus::styles {

// What the styles menu's widgets ask of its controller.
class IStylesMenuEventsListener {
  public:
    virtual ~IStylesMenuEventsListener() = default;
    // Unlocks a locked style or trains an unlocked one to its next level.
    virtual void OnUpgradeButtonClicked(const std::shared_ptr<rules::StyleController>& style) = 0;
    virtual void OnTrainButtonClicked(const std::shared_ptr<rules::StyleController>& style) = 0;
    virtual void OnStyleSelected() = 0;
};

}  // namespace salon::ui::menus::styles
