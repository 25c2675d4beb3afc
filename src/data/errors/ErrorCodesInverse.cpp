/*
 * Expands the SALON_ERROR_CODES list into a constant array of rows, lets the compiler check the
 * codes for duplicates, and answers lookups from a hash map that is built from those rows on first
 * use.
 */
#include "data/errors/ErrorCodesInverse.h"

#include <array>
#include <unordered_map>

#include "data/errors/ErrorCodes.h"

namespace data::errors {

namespace {

struct Row {
    int code;
    std::string_view name;
};

// The stringized argument becomes the name, so it follows the constant's spelling; entries the
// list hands to the second macro produce no row.
#define SALON_ERROR_CODE_ROW(name, value) Row{value, #name},
#define SALON_ERROR_CODE_SKIP(name, value)
constexpr Row kRows[] = {SALON_ERROR_CODES(SALON_ERROR_CODE_ROW, SALON_ERROR_CODE_SKIP)};
#undef SALON_ERROR_CODE_ROW
#undef SALON_ERROR_CODE_SKIP

constexpr bool CodesAreUnique() {
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        for (std::size_t j = i + 1; j < std::size(kRows); ++j) {
            if (kRows[i].code == kRows[j].code) return false;
        }
    }
    return true;
}
// A code with two rows would make the name lookup ambiguous.
static_assert(CodesAreUnique(), "every named error code must be unique");

const std::unordered_map<int, std::string_view>& Names() {
    static const auto names = [] {
        std::unordered_map<int, std::string_view> map;
        // The views point at string literals, which live as long as the program, so the map copies
        // no text.
        for (const Row& row : kRows) map.emplace(row.code, row.name);
        return map;
    }();
    return names;
}

}  // namespace

std::string ErrorCodesInverse::GetStringFromCode(int code, std::string_view defaultString) {
    const auto& names = Names();
    const auto it = names.find(code);
    return std::string(it != names.end() ? it->second : defaultString);
}

std::size_t ErrorCodesInverse::RowCount() { return Names().size(); }

}  // namespace data::errors
