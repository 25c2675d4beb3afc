#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "core/json/IJsonSystem.h"
#include "core/json/IJsonSystemJson.h"
#include "core/json/JsonReader.h"
#include "data/calls/templates/CallRefreshRanking.h"
#include "data/records/ranking/IRankingData.h"
#include "data/server/CallFactory.h"
#include "framework_extras/ranking/IRankingController.h"
#include "framework_extras/ranking/RankingModel.h"
#include "framework_extras/ranking/RankingSettings.h"

namespace framework_extras::ranking {

// Caches the rankings that replies bring ("rankingData" of the login and of the ranking refresh) and
// remembers when each arrived, in real seconds since start-up, so callers know when to ask again.
// Entries are only added or replaced, never dropped.
template <class TRanking>
class RankingController : public IRankingController, public data::records::ranking::IRankingData {
    static_assert(std::is_base_of_v<IRankingModel, TRanking>);

  public:
    using Rankings = std::map<std::string, std::shared_ptr<TRanking>>;
    // Real seconds since the application started.
    using RealTime = std::function<float()>;

    RankingController() = default;
    RankingController(std::shared_ptr<const core::json::IJsonSystem> jsonSystem,
                      std::shared_ptr<const RankingSettings> rankingSettings,
                      std::shared_ptr<data::server::CallFactory> callFactory, RealTime realTime)
        : jsonSystem_(std::move(jsonSystem)),
          rankingSettings_(std::move(rankingSettings)),
          callFactory_(std::move(callFactory)),
          realTime_(std::move(realTime)) {}

    [[nodiscard]] const Rankings& rankings() const { return ranking_; }
    // Each incoming ranking replaces the cached one whole and is stamped now; the others keep theirs.
    void set_rankings(const Rankings& incoming) {
        const float now = Now();
        for (const auto& [id, ranking] : incoming) {
            ranking_.erase(id);
            lastRankingRefresh_[id] = now;
        }
        if (jsonSystem_) {
            (void)jsonSystem_->PopulateDictionary(ranking_, incoming);
        } else {
            for (const auto& [id, ranking] : incoming) ranking_[id] = ranking;
        }
    }

    [[nodiscard]] std::shared_ptr<IRankingModel> GetRanking(const std::string& rankingId) const override {
        const auto it = ranking_.find(rankingId);
        return it == ranking_.end() ? nullptr : it->second;
    }

    [[nodiscard]] bool IsRankingExpired(const std::string& rankingId) const override {
        const auto it = lastRankingRefresh_.find(rankingId);
        if (it == lastRankingRefresh_.end()) return true;
        return !(Expiration() > Now() - it->second);
    }

    // The ranking id is not sent: the reply brings whichever rankings the server has.
    void RefreshRanking(const std::string&, OnRefreshRanking successCallback,
                        OnRefreshRanking errorCallback) override {
        const auto call =
            callFactory_ ? callFactory_->Create<data::calls::templates::CallRefreshRanking>() : nullptr;
        if (!call) {
            if (errorCallback) errorCallback();
            return;
        }
        call->Call(
            [successCallback](data::server::CallBase&) {
                if (successCallback) successCallback();
            },
            [errorCallback](data::server::CallBase&) {
                if (errorCallback) errorCallback();
            });
    }

    // A reply's "rankings" goes through set_rankings.
    template <class V>
    void Describe(V& v) {
        if constexpr (std::is_same_v<V, core::json::JsonReader>) {
            std::optional<Rankings> incoming;
            v("rankings", incoming);
            if (incoming) set_rankings(*incoming);
        } else {
            v("rankings", ranking_);
        }
    }

  private:
    [[nodiscard]] float Now() const { return realTime_ ? realTime_() : 0.0f; }
    [[nodiscard]] float Expiration() const {
        return rankingSettings_ ? rankingSettings_->expirationDuration()
                                : RankingSettings{}.expirationDuration();
    }

    Rankings ranking_;
    std::map<std::string, float> lastRankingRefresh_;
    std::shared_ptr<const core::json::IJsonSystem> jsonSystem_;
    std::shared_ptr<const RankingSettings> rankingSettings_;
    std::shared_ptr<data::server::CallFactory> callFactory_;
    RealTime realTime_;
};

// The template game's cache over the plain ranking record.
using TemplateRankingController = RankingController<RankingModel>;

}  // namespace framework_extras::ranking
