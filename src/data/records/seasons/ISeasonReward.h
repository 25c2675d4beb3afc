#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/records/seasons/SeasonRewardStaticModel.h"

namespace data::records::seasons {

// A season's reward band. Indexed reads answer their default for an index outside the list they read.
class ISeasonReward {
  public:
    virtual ~ISeasonReward() = default;
    [[nodiscard]] virtual std::shared_ptr<SeasonRewardStaticModel> Template() const = 0;
    virtual void AssociateWith(std::shared_ptr<SeasonRewardStaticModel> templateModel) = 0;
    [[nodiscard]] virtual int Percentage() const = 0;
    [[nodiscard]] virtual int Position() const = 0;
    [[nodiscard]] virtual int MinElo() const = 0;
    [[nodiscard]] virtual int MaxElo() const = 0;
    [[nodiscard]] virtual std::optional<std::string> Rank() const = 0;
    [[nodiscard]] virtual std::string GetResourceName(int index) const = 0;  // "resources", default "none"
    [[nodiscard]] virtual int GetResourceAmount(int index) const = 0;        // "amounts", default 0
    [[nodiscard]] virtual std::string GetItemName(int index) const = 0;      // "items", default empty
    [[nodiscard]] virtual int GetItemAmount(int index) const = 0;            // "item_amounts", default 0
    [[nodiscard]] virtual std::optional<std::string> GachaId() const = 0;
};

}  // namespace data::records::seasons
