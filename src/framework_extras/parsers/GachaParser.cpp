/*
 * Downloads two sheets through the feed and folds their rows into one JSON document, returned as
 * compact text. Category rows are grouped by category name and chest rows by roulette name, both
 * keeping sheet order within a group. Each chest row also spreads into a list of prizes taken from
 * its numbered columns. Cells wraps the header lookup and decides what a missing or unreadable
 * cell becomes, so a bad cell costs a default value and not the row. The two halves share no
 * state, and either can fail without affecting the other.
 */
#include "framework_extras/parsers/GachaParser.h"

#include <cstddef>
#include <optional>
#include <unordered_map>

#include "core/json/Json.h"
#include "framework_extras/parsers/CellValues.h"
#include "framework_extras/parsers/SheetHeader.h"
#include "platform/log/Log.h"

namespace framework_extras::parsers {

using Json = nlohmann::ordered_json;

namespace {

// The list filed under `name` in `lists`, made when missing. `places` indexes the lists by name, so a
// workbook of many names is not searched name by name for every row.
Json& ListNamed(Json& lists, std::unordered_map<std::string, std::size_t>& places, const std::string& name) {
    // An ordered_json object is a vector of pairs, so a position found once stays right as long as
    // entries are only appended. That is why `places` must start empty with `lists` and be used
    // with no other object. The returned reference holds only until the next new name is added, as
    // growth can move the entries.
    auto& entries = lists.get_ref<Json::object_t&>();
    const auto [place, added] = places.try_emplace(name, entries.size());
    if (added) entries.emplace_back(name, Json::array());
    return (entries.begin() + static_cast<std::ptrdiff_t>(place->second))->second;
}

// The cells of one sheet's rows, found through its header.
class Cells {
  public:
    std::string Text(const Json& row, const std::string& column) {
        return header_.CellText(row, column).value_or("");
    }
    // Keeps a missing cell apart from an empty one, which Text merges; the probability columns
    // need the difference.
    std::optional<std::string> Find(const Json& row, const std::string& column) {
        return header_.CellText(row, column);
    }
    bool Has(const Json& row, const std::string& column) { return header_.Find(row, column) != nullptr; }
    // Integers of the workbook; a cell that holds none reads as 0, with a line.
    long long Integer(const Json& row, const std::string& column) {
        const std::string text = Text(row, column);
        // A missing cell arrives here as empty text, so it is logged and read as 0 just like a
        // malformed one.
        const auto value = ParseInteger(text);
        if (!value)
            platform::Log::Warning("#GachaParser# " + column + " is not an integer: \"" + text +
                                   "\"; 0 used");
        return value.value_or(0);
    }

  private:
    SheetHeader header_;
};

void AddCategories(const Json& document, Json& categories) {
    Cells sheet;
    std::unordered_map<std::string, std::size_t> places;
    for (const auto& row : SheetFeed::Rows(document)) {
        // Rows that repeat a category name add alternatives to the same list; a row without a name
        // is filed under the empty string.
        ListNamed(categories, places, sheet.Text(row, "gsx_category"))
            .push_back(Json{{"json", sheet.Text(row, "gsx_json")}, {"type", sheet.Text(row, "gsx_type")}});
    }
}

void AddChests(const Json& document, Json& gachas) {
    Cells sheet;
    std::unordered_map<std::string, std::size_t> places;
    for (const auto& row : SheetFeed::Rows(document)) {
        Json chest{{"id", sheet.Text(row, "gsx_name")},
                   {"weight", sheet.Integer(row, "gsx_weight")},
                   {"force_total", sheet.Integer(row, "gsx_forcetotal")},
                   {"force_total_columns", Json::array()},
                   {"prizes", Json::array()}};
        // An empty cell splits into one empty part, which is no integer, so the list stays empty.
        // Parts that do not parse are dropped without a log line: "1, 3,x" gives [1, 3].
        for (const auto& part : Split(sheet.Text(row, "gsx_forcetotalcolumns"), ",")) {
            const auto value = ParseInteger(part);
            if (value) chest["force_total_columns"].push_back(*value);
        }
        // Prize columns are numbered from 1 without a fixed upper bound. The first number the row
        // lacks ends the list, so with columns 1, 2 and 4 only the first two are read.
        for (int n = 1; sheet.Has(row, "gsx_prize" + std::to_string(n)); ++n) {
            const std::string line = std::to_string(n);
            const std::string category = sheet.Text(row, "gsx_prize" + line);
            // The word "empty" ends the whole list rather than skipping one prize; later columns
            // of the row are not looked at.
            if (category == "empty") break;
            const auto probability = sheet.Find(row, "gsx_probability" + line);
            // A missing probability means 1 and is normal, so it is not logged; a cell that is
            // there but is no number also gives 1, with a warning.
            double chance = 1;
            if (probability) {
                const auto value = ParseDecimal(*probability);
                if (!value)
                    platform::Log::Warning("#GachaParser# probability" + line + " is not a number; 1 used");
                chance = value.value_or(1);
            }
            // Here qty becomes an integer while force_qty stays text, empty when the cell is
            // missing. The flag is set only by the exact text "Yes", so "yes" gives false.
            chest["prizes"].push_back(
                Json{{"category", category},
                     {"qty", sheet.Integer(row, "gsx_qty" + line)},
                     {"force_qty", sheet.Text(row, "gsx_forceqty" + line)},
                     {"probability", chance},
                     {"hightlight", sheet.Text(row, "gsx_hightlight" + line) == "Yes"}});
        }
        ListNamed(gachas, places, sheet.Text(row, "gsx_roulettename")).push_back(std::move(chest));
    }
}

}  // namespace

std::string GachaParser::ParseExcelToJsonString(SheetFeed& feed, const std::string& spreadsheetId,
                                                int prizeSheetNumber, int categorySheetNumber) {
    // Both halves exist from the start, so a failed download still leaves an empty object under
    // its key.
    Json document{{"categories", Json::object()}, {"gachas", Json::object()}};
    // The rows are looked up by names such as "gsx_name" and "_t", which the feed spells with '$'.
    // Without this replacement no column would be found.
    const std::vector<std::pair<std::string, std::string>> replacements{{"$", "_"}};
    // Each download waits for its own reply (with a time-out), so both halves are settled here.
    if (const auto categories = feed.Download(spreadsheetId, categorySheetNumber, replacements))
        AddCategories(*categories, document["categories"]);
    if (const auto prizes = feed.Download(spreadsheetId, prizeSheetNumber, replacements))
        AddChests(*prizes, document["gachas"]);
    return document.dump();
}

std::string GachaParser::ParseExcelGachasStd(SheetFeed& feed, const std::string& spreadsheetId, int) {
    return ParseExcelToJsonString(feed, spreadsheetId, 1, 2);
}

}  // namespace framework_extras::parsers
