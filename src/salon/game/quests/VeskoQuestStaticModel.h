#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/json/JsonRecordUnit.h"
#include "data/records/quests/QuestStaticModel.h"

namespace salon::game {

// The salon's quest definition: the core record and the values that fill its description's placeholders.
class VeskoQuestStaticModel : public data::records::quests::QuestStaticModel {
  public:
    std::optional<std::vector<std::string>> format_fields;

    template <class V>
    void Describe(V& v) {
        QuestStaticModel::Describe(v);
        v("format_fields", format_fields);
    }
};

}  // namespace salon::game

SALON_JSON_RECORD_IN_OWN_UNIT(salon::game::VeskoQuestStaticModel);
