#pragma once

#include <vector>

#include "framework_extras/ranking/IRankingModel.h"

namespace framework_extras::ranking {

// A leaderboard as the server sends it: the rows in the server's order, and the local player's position
// and score in it.
class RankingModel : public IRankingModel {
  public:
    std::vector<RankingItemModel> ranking;
    int position_ = 0;
    int score = 0;

    [[nodiscard]] int GetRankingCount() const override { return static_cast<int>(ranking.size()); }
    [[nodiscard]] const RankingItemModel& GetRankingItem(int index) const override {
        return ranking.at(static_cast<std::size_t>(index));
    }
    [[nodiscard]] int position() const override { return position_; }
    void set_position(int value) override { position_ = value; }
    [[nodiscard]] const std::vector<RankingItemModel>& Rows() const override { return ranking; }

    template <class V>
    void Describe(V& v) {
        v("ranking", ranking);
        v("position", position_);
        v("score", score);
    }
};

}  // namespace framework_extras::ranking
