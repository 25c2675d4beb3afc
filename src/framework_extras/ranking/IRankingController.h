#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework_extras/ranking/IRankingModel.h"

namespace framework_extras::ranking {

// The leaderboards the server sent, by ranking id.
class IRankingController {
  public:
    using OnRefreshRanking = std::function<void()>;

    virtual ~IRankingController() = default;
    // None when no ranking arrived under that id.
    [[nodiscard]] virtual std::shared_ptr<IRankingModel> GetRanking(const std::string& rankingId) const = 0;
    // True until a ranking arrives under that id, and again once it is expirationDuration seconds old.
    [[nodiscard]] virtual bool IsRankingExpired(const std::string& rankingId) const = 0;
    // Asks the server for the rankings again; either callback may be empty.
    virtual void RefreshRanking(const std::string& rankingId, OnRefreshRanking successCallback,
                                OnRefreshRanking errorCallback) = 0;
};

}  // namespace framework_extras::ranking
