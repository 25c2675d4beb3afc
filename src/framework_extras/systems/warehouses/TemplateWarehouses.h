#pragma once

#include <memory>

#include "data/gamedata/DataWarehouse.h"
#include "data/records/quests/Progress.h"
#include "data/records/sales/IIncrementalSale.h"
#include "data/records/seasons/ISeason.h"
#include "data/records/seasons/ISeasonReward.h"
#include "data/records/templates/Building.h"
#include "data/records/templates/ChestModel.h"
#include "data/records/templates/Item.h"
#include "data/statistics/Statistic.h"
#include "data/template_runtime/Character.h"
#include "data/template_runtime/Inventory.h"
#include "data/template_runtime/Player.h"
#include "framework_extras/systems/Arena.h"

namespace framework_extras::systems {

// The template's registries whose models link to nothing else.
class BuildingWarehouse : public data::gamedata::DataWarehouse<data::records::templates::Building> {};
class ChestWarehouse : public data::gamedata::DataWarehouse<data::records::templates::ChestModel> {};
class IncrementalSalesWarehouse
    : public data::gamedata::DataWarehouse<data::records::sales::IIncrementalSale> {};
class InventoryWarehouse : public data::gamedata::DataWarehouse<data::template_runtime::Inventory> {};
class ItemWarehouse : public data::gamedata::DataWarehouse<data::records::templates::Item> {};
class ProgressWarehouse : public data::gamedata::DataWarehouse<data::records::quests::Progress> {};
class StatisticsWarehouse : public data::gamedata::DataWarehouse<data::statistics::Statistic> {};
class ArenasWarehouse : public data::gamedata::DataWarehouse<Arena> {};
class SeasonRewardsWarehouse : public data::gamedata::DataWarehouse<data::records::seasons::ISeasonReward> {};

// A season takes every reward whose id contains its prizes prefix, once each; it never stays pending.
class SeasonsWarehouse : public data::gamedata::DataWarehouse<data::records::seasons::ISeason> {
  public:
    SeasonsWarehouse() = default;
    explicit SeasonsWarehouse(
        std::shared_ptr<data::gamedata::IWarehouse<data::records::seasons::ISeasonReward>> rewards)
        : rewards_(std::move(rewards)) {}

  protected:
    bool ResolveModelReferences(const Model& model) override;

  private:
    std::shared_ptr<data::gamedata::IWarehouse<data::records::seasons::ISeasonReward>> rewards_;
};

// A character whose template names an evolution target links to the character registered under that id
// here, and stays unresolved while there is none.
class CharacterWarehouse : public data::gamedata::DataWarehouse<data::template_runtime::Character> {
  protected:
    bool ResolveModelReferences(const Model& model) override;
};

// A player's owned characters are the characters registered under its record's ids, in order. Each walk
// rebuilds the list, so a player walked again while one id is still missing holds each character once.
class PlayerWarehouse : public data::gamedata::DataWarehouse<data::template_runtime::Player> {
  public:
    PlayerWarehouse() = default;
    explicit PlayerWarehouse(
        std::shared_ptr<data::gamedata::IWarehouse<data::template_runtime::Character>> characters)
        : characters_(std::move(characters)) {}

  protected:
    bool ResolveModelReferences(const Model& model) override;

  private:
    std::shared_ptr<data::gamedata::IWarehouse<data::template_runtime::Character>> characters_;
};

}  // namespace framework_extras::systems
