#pragma once

#include "platform/values/Color.h"

namespace salon::ui::widgets {

// The hearts of one employee level: the level the first heart stands for, how many, and their colour.
struct HeartInfo {
    int firstHeartLevel = 0;
    int heartsAmount = 0;
    platform::Color heartColor;

    template <class V>
    void Describe(V& v) {
        v("firstHeartLevel", firstHeartLevel);
        v("heartsAmount", heartsAmount);
        v("heartColor", heartColor);
    }
};

}  // namespace salon::ui::widgets
