/*
 * Holds one season reward as plain data and presents its members by name to a visitor.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace data::records::seasons {

// One reward band of a season.
class SeasonRewardStaticModel {
  public:
    virtual ~SeasonRewardStaticModel() = default;

    std::optional<std::string> id;
    int percent = 0;
    int position = 0;
    int min_elo = 0;
    int max_elo = 0;
    std::optional<std::vector<std::string>> resources;
    // SeasonReward reads this list by itself, so a resource without an entry here gets amount 0.
    std::optional<std::vector<int>> amounts;  // parallel to resources
    std::optional<std::vector<std::string>> items;
    std::optional<std::vector<int>> item_amounts;  // parallel to items
    std::optional<std::string> gacha;
    std::optional<std::string> rank;

    // Members are passed as they are, not as copies, so a visitor that takes references can fill
    // them as well as read them. A new member needs its own line here to be visited.
    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("percent", percent);
        v("position", position);
        v("min_elo", min_elo);
        v("max_elo", max_elo);
        v("resources", resources);
        v("amounts", amounts);
        v("items", items);
        v("item_amounts", item_amounts);
        v("gacha", gacha);
        v("rank", rank);
    }
};

}  // namespace data::records::seasons
