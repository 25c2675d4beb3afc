#pragma once

namespace core::kernel {

// What the restart manager reads of the account record: whether a framework tutorial is running now.
// The account record implements it; the framework tutorial controller sets and clears the mark.
class ITutorialState {
  public:
    virtual ~ITutorialState() = default;
    [[nodiscard]] virtual bool IsTutorialRunning() const = 0;
};

}  // namespace core::kernel
