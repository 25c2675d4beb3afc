/*
 * Gives a typed view of one arena row without copying it: the getters read the shared row and
 * SetId writes to it, so other holders of the row see the new id.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "data/records/templates/ArenaStaticModel.h"

namespace framework_extras::systems {

// One ELO band of the player-against-player mode, read from its arena row.
class Arena {
  public:
    // A null row is replaced by a default one, so that the getters can dereference template_
    // without a check.
    explicit Arena(std::shared_ptr<data::records::templates::ArenaStaticModel> arenaTemplate)
        : template_(arenaTemplate ? std::move(arenaTemplate)
                                  : std::make_shared<data::records::templates::ArenaStaticModel>()) {}

    [[nodiscard]] const std::shared_ptr<data::records::templates::ArenaStaticModel>& Template() const {
        return template_;
    }
    // A row without an id reads as an empty string.
    [[nodiscard]] std::string Id() const { return template_->id.value_or(""); }
    void SetId(std::string id) { template_->id = std::move(id); }
    [[nodiscard]] int MinElo() const { return template_->min_elo; }
    [[nodiscard]] int MaxElo() const { return template_->max_elo; }
    [[nodiscard]] std::optional<std::string> GachaOnWinId() const { return template_->gacha_on_win; }

  private:
    std::shared_ptr<data::records::templates::ArenaStaticModel> template_;
};

}  // namespace framework_extras::systems
