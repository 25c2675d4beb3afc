#pragma once

namespace framework_extras::ranking {

// How long a received ranking counts as fresh, in seconds of real time.
struct RankingSettings {
    float _expirationDuration = 1800.0f;

    [[nodiscard]] float expirationDuration() const { return _expirationDuration; }

    template <class V>
    void Describe(V& v) {
        v("_expirationDuration", _expirationDuration);
    }
};

}  // namespace framework_extras::ranking
