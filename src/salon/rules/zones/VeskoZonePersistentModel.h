#pragma once

#include <vector>

#include "modules/zones/ZoneSaveModel.h"

namespace salon::rules {

// The save record of a salon zone.
struct VeskoZonePersistentModel : modules::zones::ZoneSaveModel {
    int currentStyle = -1;
    bool unlocked = false;
    std::vector<int> purchasedStyles;  // in the order they were bought

    template <class V>
    void Describe(V& v) {
        ZoneSaveModel::Describe(v);
        v("currentStyle", currentStyle);
        v("unlocked", unlocked);
        v("purchasedStyles", purchasedStyles);
    }
};

}  // namespace salon::rules
