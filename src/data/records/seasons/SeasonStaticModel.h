#pragma once

#include <optional>
#include <string>
#include <vector>

namespace data::records::seasons {

// One ranked season definition.
class SeasonStaticModel {
  public:
    virtual ~SeasonStaticModel() = default;

    std::optional<std::string> id;
    std::optional<std::string> mode;  // an ESeasonMode name
    bool elo_reduction = false;       // reduce the rating when the season restarts
    std::optional<std::string> prizes_prefix;
    std::optional<std::vector<std::string>> ranking_names;  // one name per ranking
    std::optional<std::string> start;                       // an ESeasonPeriod name: how often it restarts
    std::optional<std::vector<int>> ignore_week_days;       // week days on which the season does not run
    std::optional<std::string> language_key;                // localisation key of its messages
    bool delete_ranking = false;                            // delete the ranking on restart
    int elo_base = 0;                                       // base rating on restart
    float elo_reduce = 0.0f;                                // rating factor on restart
    int pre_season_duration = 0;

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("mode", mode);
        v("elo_reduction", elo_reduction);
        v("prizes_prefix", prizes_prefix);
        v("ranking_names", ranking_names);
        v("start", start);
        v("ignore_week_days", ignore_week_days);
        v("language_key", language_key);
        v("delete_ranking", delete_ranking);
        v("elo_base", elo_base);
        v("elo_reduce", elo_reduce);
        v("pre_season_duration", pre_season_duration);
    }
};

}  // namespace data::records::seasons
