#pragma once

namespace salon::rules {

// The stamina bonus member of the save document; zeros when no bonus runs.
struct BoostingPersistanceModel {
    int lastActivationTimestamp = 0;
    int totalDuration = 0;

    template <class V>
    void Describe(V& v) {
        v("lastActivationTimestamp", lastActivationTimestamp);
        v("totalDuration", totalDuration);
    }
};

}  // namespace salon::rules
