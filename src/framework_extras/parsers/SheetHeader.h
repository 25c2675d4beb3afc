#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <unordered_map>

namespace framework_extras::parsers {

// The places of a sheet's columns in its rows, learnt from the rows themselves. The rows of a list feed
// repeat the same members in the same order, so a cell is found with one hash lookup and one comparison
// instead of a walk along the row, which made wide sheets quadratic. A row laid out differently is
// learnt in turn, so any row still reads right. One header serves the rows of one document.
class SheetHeader {
  public:
    // The member `column` of `row`; null when the row has none.
    [[nodiscard]] const nlohmann::ordered_json* Find(const nlohmann::ordered_json& row,
                                                     const std::string& column);
    // The text of a cell: the "_t" member of the row's member `column`; none when absent.
    [[nodiscard]] std::optional<std::string> CellText(const nlohmann::ordered_json& row,
                                                      const std::string& column);

  private:
    void Learn(const nlohmann::ordered_json& row);

    std::unordered_map<std::string, std::size_t> places_;
    const nlohmann::ordered_json* learnt_ = nullptr;
};

}  // namespace framework_extras::parsers
