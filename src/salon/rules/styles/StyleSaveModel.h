#pragma once

#include <map>
#include <optional>
#include <string>

namespace salon::rules {

struct StyleSaveModel {
    int level = -1;
    int type = 0;  // the eStyleType number

    template <class V>
    void Describe(V& v) {
        v("level", level);
        v("type", type);
    }
};

// The "styles" member of the save document: style id -> its record.
struct StylesSystemPersistentModel {
    std::optional<std::map<std::string, StyleSaveModel>> styles;

    template <class V>
    void Describe(V& v) {
        v("styles", styles);
    }
};

}  // namespace salon::rules
