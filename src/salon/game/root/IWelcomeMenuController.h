#pragma once

#include <functional>
#include <memory>

namespace modules::away::Secondary {
class IAwaySimulationResult;
}

namespace salon::game {

// The welcome-back screen as the start-up tasks reach it: the offline simulation hands it its result, and
// once gameplay runs it is shown (or applied without the screen).
class IWelcomeMenuController {
  public:
    virtual ~IWelcomeMenuController() = default;
    // Keeps a result with a positive balance to offer; any other result is ignored.
    virtual void SetData(std::shared_ptr<modules::away::Secondary::IAwaySimulationResult> result) = 0;
    [[nodiscard]] virtual bool HasToShow() const = 0;
    // Opens the screen; `onHidden` runs once when it has hidden.
    virtual void Show(std::function<void()> onHidden) = 0;
    // Credits the offered amount without the screen.
    virtual void ApplyResult() = 0;
};

}  // namespace salon::game
