#pragma once

#include <memory>
#include <string_view>

#include "platform/fsm/Action.h"
#include "platform/fsm/Param.h"

namespace salon::rules {

class IInputService;
namespace Secondary {
class IVeskoSelectTutorialHelperService;
}

// The base of the input-lock actions of tutorial and cut-scene machines: each acts once on entering and
// finishes at once.
class InputAction : public platform::fsm::Action {
  public:
    void Inject(platform::DiContainer& container) override;

  protected:
    // Logs when the machine's owner bound no input service.
    [[nodiscard]] IInputService* Input() const;

    std::shared_ptr<IInputService> inputService_;
};

// Blocks every press and tap (the lock-all name).
class LockInput final : public InputAction {
  public:
    static constexpr std::string_view kTypeName = "LockInput";
    void OnEnter() override;
};

// Lets only `ElementName` take presses and taps, and sets the selection's two tap locks.
class LockInputToElement final : public InputAction {
  public:
    static constexpr std::string_view kTypeName = "LockInputToElement";

    platform::fsm::StringParam ElementName;
    platform::fsm::BoolParam blockLongTap;
    platform::fsm::BoolParam blockSimpleTap;

    void Describe(platform::fsm::ParamVisitor& v) override;
    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;

  private:
    std::shared_ptr<Secondary::IVeskoSelectTutorialHelperService> tutorialHelper_;
};

// Frees every press and tap and releases both tap locks.
class UnlockInput final : public InputAction {
  public:
    static constexpr std::string_view kTypeName = "UnlockInput";
    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;

  private:
    std::shared_ptr<Secondary::IVeskoSelectTutorialHelperService> tutorialHelper_;
};

}  // namespace salon::rules
