#pragma once

#include <cstdint>
#include <limits>

namespace framework_extras::gacha {

// The uniform integer source of the roller; tests script it.
class IGachaRandom {
  public:
    virtual ~IGachaRandom() = default;
    // An integer in [0, n); only called with n of 1 or more.
    virtual int32_t Next(int32_t n) = 0;
};

// random(n) of the roller: 0 for n below 1 without drawing, else a draw in [0, n) (n saturates at the
// 32-bit range).
inline int32_t Random(IGachaRandom& source, int64_t n) {
    if (n < 1) return 0;
    return source.Next(n > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                               : static_cast<int32_t>(n));
}

}  // namespace framework_extras::gacha
