#pragma once

#include <string>
#include <vector>

#include "framework_extras/gacha/IGachaRandom.h"
#include "framework_extras/gacha/PrizeCategory.h"

namespace framework_extras::gacha {

// A named pool of prizes a prize line draws from.
class Category {
  public:
    std::vector<PrizeCategory> prizes;

    // One prize, uniformly; none when the category is empty.
    [[nodiscard]] const PrizeCategory* GetRandomPrize(IGachaRandom& random) const;
    // Takes out every prize whose `json` is exactly the text (a choice list compares as its whole text).
    void RemoveJsonFromPrizes(const std::string& json);
};

}  // namespace framework_extras::gacha
