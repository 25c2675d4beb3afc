#pragma once

#include <string>

namespace salon::game::stories {

// The analytics of the stories as the love-interest menu reports to them. The stories glue binds it; while
// it is not bound the choice is stored without an analytics event.
class ILoveInterestAnalytics {
  public:
    virtual ~ILoveInterestAnalytics() = default;
    // A design event named after the chosen character's id.
    virtual void SendLoveInterestChosenAnalytics(const std::string& characterId) = 0;
};

}  // namespace salon::game::stories
