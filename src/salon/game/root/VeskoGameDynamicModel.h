#pragma once

#include <memory>

#include "core/json/JsonRecordUnit.h"
#include "data/gamedata/TemplateGameDynamicModel.h"
#include "modules/cards/CardDynamicModel.h"

namespace salon::game {

// The player's server-side state with the player's cards (the document's "premiumResearches"). A reply
// merges into the cards held, so a card handed out keeps hearing of its new values.
class VeskoGameDynamicModel : public data::gamedata::TemplateGameDynamicModel {
  public:
    Merged<modules::cards::CardDynamicModel> cards;

    void UseJsonSystem(std::shared_ptr<const core::json::IJsonSystem> json) override {
        data::gamedata::TemplateGameDynamicModel::UseJsonSystem(json);
        cards.UseJsonSystem(json);
    }

    template <class V>
    void Describe(V& v) {
        data::gamedata::TemplateGameDynamicModel::Describe(v);
        v("premiumResearches", cards);
    }

    void Clear() override {
        data::gamedata::TemplateGameDynamicModel::Clear();
        cards.clear();
    }
};

}  // namespace salon::game

SALON_JSON_RECORD_IN_OWN_UNIT(salon::game::VeskoGameDynamicModel);
