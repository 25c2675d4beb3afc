#pragma once

#include <functional>
#include <string>

namespace salon::game {

// The blocking popups as gameplay flows reach them (purchases, server claims); the UI wiring supplies
// them. A flow covers the screen with the loading popup while its server call runs.
class IBlockingPopups {
  public:
    virtual ~IBlockingPopups() = default;
    // The loading popup with its default texts; `onShown` runs once it is fully shown.
    virtual void ShowLoading(std::function<void()> onShown) = 0;
    // `onHidden` runs once the hide animation has completed.
    virtual void HideLoading(std::function<void()> onHidden) = 0;
    // The error popup with texts looked up by key in the sheet.
    virtual void ShowError(const std::string& titleKey, const std::string& descriptionKey,
                           const std::string& buttonKey, const std::string& sheet) = 0;
};

}  // namespace salon::game
