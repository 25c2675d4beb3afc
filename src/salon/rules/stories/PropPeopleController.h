#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "salon/rules/people/VeskoPeopleController.h"

namespace salon::rules {

class IStorySystem;

// A decorative person: its record's fixed visual, or, for the love-interest prop once the player has
// chosen, the chosen love interest's.
class PropPeopleController : public VeskoPeopleController {
  public:
    static constexpr std::string_view LOVE_INTEREST_ID = "LOVE_INTEREST";

    using VeskoPeopleController::VeskoPeopleController;

    void Inject(platform::DiContainer& container) override;

    std::shared_ptr<IStorySystem> storySystem;

  protected:
    [[nodiscard]] std::string GetVisualSuffix() override;
};

}  // namespace salon::rules
