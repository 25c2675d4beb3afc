#pragma once

#include <string>

#include "core/mvc/IModel.h"

namespace framework_extras::ranking {

// One row of a leaderboard; its id is the player's user id.
class RankingItemModel : public core::mvc::IModel {
  public:
    std::string id_user;
    std::string nick;
    int ranking_score = 0;

    [[nodiscard]] std::string Id() const override { return id_user; }
    void SetId(std::string id) override { id_user = std::move(id); }

    template <class V>
    void Describe(V& v) {
        v("id_user", id_user);
        v("nick", nick);
        v("ranking_score", ranking_score);
    }
};

}  // namespace framework_extras::ranking
