#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/mvc/IModel.h"
#include "data/records/quests/StatisticsDynamicModel.h"
#include "platform/di/Factory.h"

namespace data::statistics {

// One statistic of the player as a model: its id and the server-side record it shares (changes land in
// the record).
class Statistic : public core::mvc::IModel {
  public:
    using Factory = platform::Factory<Statistic(std::shared_ptr<records::quests::StatisticsDynamicModel>)>;

    explicit Statistic(std::shared_ptr<records::quests::StatisticsDynamicModel> data)
        : id_(data && data->id ? *data->id : std::string()), data_(std::move(data)) {}

    [[nodiscard]] std::string Id() const override { return id_; }
    void SetId(std::string id) override { id_ = std::move(id); }
    [[nodiscard]] const std::shared_ptr<records::quests::StatisticsDynamicModel>& Data() const {
        return data_;
    }

  private:
    std::string id_;
    std::shared_ptr<records::quests::StatisticsDynamicModel> data_;
};

}  // namespace data::statistics
