/*
 * Carries an upgrade's id and level and hands both to a visitor by key.
 */
#pragma once

#include <string>

namespace salon::rules {

struct UpgradePersistentModel {
    std::string id;
    int level = 0;

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("level", level);
    }
};

}  // namespace salon::rules
