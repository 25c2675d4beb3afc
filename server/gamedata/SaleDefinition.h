#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace server::gamedata {

// A server sale the server offers every player while its window runs: the store product it sells.
struct SaleDefinition {
    std::optional<std::string> in_app;
    std::int64_t start_date = 0;  // Unix seconds; the window includes its start and excludes its end
    std::int64_t end_date = 0;

    template <class V>
    void Describe(V& v) {
        v("in_app", in_app);
        v("start_date", start_date);
        v("end_date", end_date);
    }
};

}  // namespace server::gamedata
