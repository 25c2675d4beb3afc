#pragma once

#include <string>
#include <string_view>

namespace core::fsm {
class IFsm;
}

namespace modules::tutorials::Secondary {

// One tutorial's scene object: the authored state machine that runs it.
class ITutorialView {
  public:
    virtual ~ITutorialView() = default;
    [[nodiscard]] virtual std::string TutorialId() const = 0;
    // The machine, valid for the duration of the call; null when the view has none.
    [[nodiscard]] virtual core::fsm::IFsm* Fsm() const = 0;
    virtual void Initialize() = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual void SendEvent(std::string_view eventName) = 0;
    virtual void Dispose() = 0;
};

}  // namespace modules::tutorials::Secondary
