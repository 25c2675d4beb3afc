#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/json/JsonRecordUnit.h"
#include "platform/reactive/ReactiveProperty.h"

namespace data::records::templates {

// One character of the player. "level" and "xp" are observables: reading them into an existing record
// notifies their subscribers.
class CharacterDynamicModel {
  public:
    virtual ~CharacterDynamicModel() = default;

    std::optional<std::string> id;
    std::optional<std::string> templateId;
    int fragments = 0;
    int current_health = 0;
    std::optional<std::vector<std::string>> equipped_items;
    std::optional<std::vector<std::string>> inventories;  // ids of the character's inventories
    platform::IntReactiveProperty level{0};
    platform::IntReactiveProperty xp{0};

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("templateId", templateId);
        v("fragments", fragments);
        v("current_health", current_health);
        v("equipped_items", equipped_items);
        v("inventories", inventories);
        v("level", level);
        v("xp", xp);
    }
};

}  // namespace data::records::templates

SALON_JSON_RECORD_IN_OWN_UNIT(data::records::templates::CharacterDynamicModel);
