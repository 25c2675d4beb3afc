/*
 * Implements a reward as a view over one shared definition, which is its only state. AssociateWith
 * has to bind that definition first; until then the reads give 0, no value or empty text, and
 * "none" for a resource name.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/mvc/IModel.h"
#include "data/records/seasons/ISeasonReward.h"
#include "platform/di/Factory.h"

namespace data::records::seasons {

// A season reward at run time, bound to its definition by AssociateWith.
class SeasonReward : public ISeasonReward, public core::mvc::IModel {
  public:
    [[nodiscard]] std::shared_ptr<SeasonRewardStaticModel> Template() const override { return template_; }
    // May be called again: the new definition replaces the old one, and null unbinds the reward.
    void AssociateWith(std::shared_ptr<SeasonRewardStaticModel> templateModel) override;

    // The definition's "id"; setting it changes the shared definition.
    [[nodiscard]] std::string Id() const override;
    // Does nothing while no definition is bound.
    void SetId(std::string id) override;

    // A 0 may be stored or may mean that no definition is bound; Template tells which.
    [[nodiscard]] int Percentage() const override;
    [[nodiscard]] int Position() const override;
    [[nodiscard]] int MinElo() const override;
    [[nodiscard]] int MaxElo() const override;
    [[nodiscard]] std::optional<std::string> Rank() const override;
    // Use the same index with GetResourceAmount; GetItemName and GetItemAmount pair up in the same
    // way.
    [[nodiscard]] std::string GetResourceName(int index) const override;
    [[nodiscard]] int GetResourceAmount(int index) const override;
    [[nodiscard]] std::string GetItemName(int index) const override;
    [[nodiscard]] int GetItemAmount(int index) const override;
    [[nodiscard]] std::optional<std::string> GachaId() const override;

  private:
    std::shared_ptr<SeasonRewardStaticModel> template_;
};

using SeasonRewardFactory = platform::Factory<SeasonReward()>;

}  // namespace data::records::seasons
