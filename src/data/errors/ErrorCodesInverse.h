#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace data::errors {

// Maps a code of ErrorCodes back to its constant's name (names failed-call analytics events).
class ErrorCodesInverse {
  public:
    // The constant's name for `code`, or `defaultString` when the table has no row for it.
    [[nodiscard]] static std::string GetStringFromCode(int code, std::string_view defaultString);

    [[nodiscard]] static std::size_t RowCount();
};

}  // namespace data::errors
