#pragma once

#include <vector>

#include "framework_extras/ranking/RankingItemModel.h"

namespace framework_extras::ranking {

// A leaderboard as the rest of the game sees it; iterating it walks its rows in order.
class IRankingModel {
  public:
    virtual ~IRankingModel() = default;
    [[nodiscard]] virtual int GetRankingCount() const = 0;
    // An index outside the rows is a programming error (std::out_of_range).
    [[nodiscard]] virtual const RankingItemModel& GetRankingItem(int index) const = 0;
    [[nodiscard]] virtual int position() const = 0;
    virtual void set_position(int value) = 0;
    [[nodiscard]] virtual const std::vector<RankingItemModel>& Rows() const = 0;

    [[nodiscard]] auto begin() const { return Rows().begin(); }
    [[nodiscard]] auto end() const { return Rows().end(); }
};

}  // namespace framework_extras::ranking
