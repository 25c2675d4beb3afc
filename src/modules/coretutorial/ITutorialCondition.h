#pragma once

namespace modules::coretutorial {

// Optional component beside a tutorial controller: a further say on whether the tutorial may start.
class ITutorialCondition {
  public:
    virtual ~ITutorialCondition() = default;
    [[nodiscard]] virtual bool CanEnableTutorial() = 0;
};

}  // namespace modules::coretutorial
