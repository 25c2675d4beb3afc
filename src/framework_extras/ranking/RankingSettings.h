#pragma once

namespace framework_extras::ranking {

// How long a received ranking counts as fresh, in seconds of real time.
struct RankingSettings {
    float expirationDuration_ = 1800.0f;

    [[nodiscard]] float expirationDuration() const { return expirationDuration_; }

    template <class V>
    void Describe(V& v) {
        v("_expirationDuration", expirationDuration_);
    }
};

}  // namespace framework_extras::ranking
