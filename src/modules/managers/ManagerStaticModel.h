#pragma once

#include <string>

#include "core/json/JsonRecordUnit.h"

namespace modules::managers {

// One hireable manager of the static game data.
struct ManagerStaticModel {
    std::string id;
    std::string type;  // the bonus kind, such as "Profits" or "Offline"
    std::string subtype;
    float value = 0.0f;  // the bonus this manager adds

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("type", type);
        v("subtype", subtype);
        v("value", value);
    }
};

}  // namespace modules::managers

SALON_JSON_RECORD_IN_OWN_UNIT(modules::managers::ManagerStaticModel);
