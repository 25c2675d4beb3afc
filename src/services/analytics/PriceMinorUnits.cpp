#include "services/analytics/PriceMinorUnits.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

namespace services::analytics {

int PriceMinorUnits(float price) {
    if (std::isnan(price)) return 0;
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    constexpr std::int64_t kMin = std::numeric_limits<int>::min();
    if (std::fabs(price) >= static_cast<float>(kMax) / 100.0f)
        return static_cast<int>(price > 0 ? kMax : kMin);
    // A float multiplied by 100 lands a hair below most cent values; its decimal text does not.
    char buffer[64];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(price), std::chars_format::fixed);
    const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);

    std::int64_t units = 0;
    for (const char digit : whole) units = units * 10 + (digit - '0');
    for (std::size_t i = 0; i < 2; ++i) units = units * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
    if (price >= 0) return static_cast<int>(units);
    // Below zero the floor moves away from zero whenever digits beyond the cent are cut.
    const bool cut =
        fraction.size() > 2 && fraction.substr(2).find_first_not_of('0') != std::string_view::npos;
    return static_cast<int>(-(units + (cut ? 1 : 0)));
}

}  // namespace services::analytics
