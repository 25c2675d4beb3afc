#include "framework_extras/parsers/GenericParser.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework_extras/parsers/CellValues.h"
#include "platform/log/Log.h"

namespace framework_extras::parsers {

using Json = nlohmann::ordered_json;

namespace {

constexpr std::string_view kColumnPrefix = "gsx_";

enum class ColumnType { Integer, Bool, Date, Float, List, ListFloat, MatrixFloat, ListInt, Calc, Key, Text };

struct Prefix {
    std::string_view text;
    ColumnType type;
};
// Tested in this order.
constexpr Prefix kPrefixes[] = {
    {"int-", ColumnType::Integer},
    {"bool-", ColumnType::Bool},
    {"date-", ColumnType::Date},
    {"float-", ColumnType::Float},
    {"list-", ColumnType::List},
    {"listfloat-", ColumnType::ListFloat},
    {"matrixfloat-", ColumnType::MatrixFloat},
    {"listint-", ColumnType::ListInt},
    {"calc-", ColumnType::Calc},
    {"key-", ColumnType::Key},
};

constexpr std::size_t kNowhere = std::numeric_limits<std::size_t>::max();

std::string RemoveAll(std::string text, std::string_view part) {
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
    return text;
}

std::string CellText(const Json& cell) {
    if (!cell.is_object()) return {};
    const auto text = cell.find("_t");
    return text != cell.end() && text->is_string() ? text->get<std::string>() : std::string();
}

Json NumberOrNull(const std::optional<double>& value) { return value ? Json(*value) : Json(nullptr); }

Json DecimalList(std::string_view text) {
    Json list = Json::array();
    for (const auto& part : Split(text, ",")) list.push_back(NumberOrNull(ParseDecimal(part)));
    return list;
}

// Long lists are common in sheets: the parts go straight into an array of exactly their number, with
// no list of intermediate copies and no spare room.
Json TextList(std::string_view text) {
    Json list(Json::value_t::array);
    auto& items = list.get_ref<Json::array_t&>();
    items.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')) + 1);
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(',', start);
        items.emplace_back(Trim(text.substr(start, end == std::string_view::npos ? end : end - start)));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return list;
}

// Readers take "int-" cells as 32-bit integers: a whole number beyond that is refused rather than
// stored for them to truncate.
Json IntegerCell(const std::string& name, const std::string& text) {
    constexpr long long kLowest = std::numeric_limits<int>::min();
    constexpr long long kHighest = std::numeric_limits<int>::max();
    const auto value = ParseInteger(text);
    if (value && *value >= kLowest && *value <= kHighest) return *value;
    const auto decimal = value ? std::nullopt : ParseDecimal(text);
    if (value || (decimal && std::trunc(*decimal) == *decimal)) {
        platform::Log::Warning("#GenericParser# " + name + " holds " + text + ", beyond the integer range " +
                               std::to_string(kLowest) + " to " + std::to_string(kHighest) + "; null stored");
    }
    return nullptr;
}

// What a row member becomes, worked out once per member name of a sheet.
struct Column {
    bool read = false;  // a "gsx" member that is not ignored
    ColumnType type = ColumnType::Text;
    std::size_t slot = 0;  // the output member; columns whose names end up the same share it
};

// The columns of one sheet by member name, and the output members they fill. Rows of a list feed repeat
// the same members, so each name is typed once and each cell costs a hash lookup.
class TypedHeader {
  public:
    const Column& Of(const std::string& member) {
        const auto known = columns_.find(member);
        if (known != columns_.end()) return known->second;
        Column column;
        std::string name;
        if (member.find("gsx") != std::string::npos && member.find("ignorefield") == std::string::npos) {
            column.read = true;
            name = RemoveAll(member, kColumnPrefix);
            for (const auto& prefix : kPrefixes) {
                if (name.rfind(prefix.text, 0) == 0) {
                    column.type = prefix.type;
                    name = RemoveAll(std::move(name), prefix.text);
                    break;
                }
            }
            const auto [slot, added] = slots_.try_emplace(name, names_.size());
            if (added) {
                names_.push_back(name);
                placeInRow_.push_back(kNowhere);
            }
            column.slot = slot->second;
        }
        return columns_.emplace(member, column).first->second;
    }
    [[nodiscard]] const std::string& NameOf(std::size_t slot) const { return names_[slot]; }
    // Where each output member stands in the row being built, kNowhere when not yet set.
    std::vector<std::size_t>& PlaceInRow() { return placeInRow_; }

  private:
    std::unordered_map<std::string, Column> columns_;
    std::unordered_map<std::string, std::size_t> slots_;
    std::vector<std::string> names_;
    std::vector<std::size_t> placeInRow_;
};

// One call of ParseSheetToObject: the chain of sheets being read, by "id/sheet", for the cycle check, and
// every sheet read so far, so cells naming the same sheet share one download.
class SheetWalk {
  public:
    SheetWalk(SheetFeed& feed, const GenericParserOptions& options) : feed_(feed), options_(options) {}

    Json Sheet(const std::string& spreadsheetId, int sheetNumber, const std::string& sheetKey) {
        Json rows(Json::value_t::object);
        const auto document = feed_.Download(spreadsheetId, sheetNumber, {{"$", "_"}, {"\xC3\xA7", "_"}});
        if (!document) return rows;
        chain_.push_back(sheetKey);
        TypedHeader header;
        auto& entries = rows.get_ref<Json::object_t&>();
        std::unordered_map<std::string, std::size_t> placeOfKey;
        for (const auto& row : SheetFeed::Rows(*document)) {
            std::string key;
            Json object = Row(row, header, key);
            const auto [place, added] = placeOfKey.try_emplace(key, entries.size());
            if (added) {
                entries.emplace_back(std::move(key), std::move(object));
            } else {
                (entries.begin() + static_cast<std::ptrdiff_t>(place->second))->second = std::move(object);
            }
        }
        chain_.pop_back();
        return rows;
    }

  private:
    Json Row(const Json& row, TypedHeader& header, std::string& key) {
        Json object(Json::value_t::object);
        if (!row.is_object()) return object;
        auto& members = object.get_ref<Json::object_t&>();
        // Room for every member up front: the ordered object copies its keys whenever it grows.
        members.reserve(row.size());
        auto& placeInRow = header.PlaceInRow();
        std::vector<std::size_t> placed;
        // Members are appended without the ordered object's search by key; a name set again keeps its place.
        const auto set = [&](std::size_t slot, Json value) {
            if (placeInRow[slot] == kNowhere) {
                placeInRow[slot] = members.size();
                placed.push_back(slot);
                members.emplace_back(header.NameOf(slot), std::move(value));
            } else {
                (members.begin() + static_cast<std::ptrdiff_t>(placeInRow[slot]))->second = std::move(value);
            }
        };
        for (const auto& [member, cell] : row.items()) {
            const Column column = header.Of(member);
            if (!column.read) continue;
            const std::string text = CellText(cell);
            const std::string& name = header.NameOf(column.slot);
            std::string candidate;
            switch (column.type) {
                case ColumnType::Integer:
                    set(column.slot, IntegerCell(name, text));
                    break;
                case ColumnType::Bool:
                    set(column.slot, ParseBool(text));
                    break;
                case ColumnType::Date: {
                    candidate = text;
                    const auto value = ParseDate(text, options_.utcOffset);
                    if (!value)
                        platform::Log::Warning("#GenericParser# Not a date (dd/mm/yyyy hh:mm:ss): " + text);
                    set(column.slot, value ? Json(*value) : Json(nullptr));
                    break;
                }
                case ColumnType::Float:
                    set(column.slot, NumberOrNull(ParseDecimal(text)));
                    break;
                case ColumnType::List:
                    if (!text.empty()) set(column.slot, TextList(text));
                    break;
                case ColumnType::ListFloat:
                case ColumnType::ListInt:
                    set(column.slot, DecimalList(text));
                    break;
                case ColumnType::MatrixFloat: {
                    Json matrix = Json::array();
                    for (auto part : Split(text, "],[")) {
                        part = RemoveAll(RemoveAll(std::move(part), "["), "]");
                        matrix.push_back(DecimalList(part));
                    }
                    set(column.slot, std::move(matrix));
                    break;
                }
                case ColumnType::Calc:
                    set(column.slot, Calc(text));
                    break;
                case ColumnType::Key:
                case ColumnType::Text:
                    candidate = text;
                    set(column.slot, text);
                    break;
            }
            if (column.type == ColumnType::Key || (key.empty() && !candidate.empty())) key = candidate;
        }
        for (const std::size_t slot : placed) placeInRow[slot] = kNowhere;
        return object;
    }

    Json Calc(const std::string& text) {
        const auto parts = Split(text, ",");
        const auto sheet = parts.size() == 2 ? ParseInteger(parts[1]) : std::nullopt;
        // A number beyond int names no sheet; narrowing it would name another one and dodge the cycle check.
        if (!sheet || *sheet < std::numeric_limits<int>::min() || *sheet > std::numeric_limits<int>::max()) {
            platform::Log::Warning("#GenericParser# Not a sheet reference (id,sheet): " + text);
            return nullptr;
        }
        const std::string id = Trim(parts[0]);
        const std::string target = id + "/" + std::to_string(*sheet);
        if (std::find(chain_.begin(), chain_.end(), target) != chain_.end()) {
            platform::Log::Error("#GenericParser# Sheet " + target +
                                 " refers back to itself through a calc- column; not followed");
            return nullptr;
        }
        if (const auto read = read_.find(target); read != read_.end()) return read->second;
        if (static_cast<int>(chain_.size()) > GenericParser::kMaxCalcDepth) {
            platform::Log::Error("#GenericParser# calc- sheets nest deeper than " +
                                 std::to_string(GenericParser::kMaxCalcDepth) + " at " + target +
                                 "; not followed");
            return nullptr;
        }
        Json rows = Sheet(id, static_cast<int>(*sheet), target);
        read_.emplace(target, rows);
        return rows;
    }

    SheetFeed& feed_;
    const GenericParserOptions& options_;
    std::vector<std::string> chain_;
    std::unordered_map<std::string, Json> read_;
};

}  // namespace

Json GenericParser::ParseSheetToObject(SheetFeed& feed, const std::string& spreadsheetId, int sheetNumber,
                                       Options options) {
    SheetWalk walk(feed, options);
    return walk.Sheet(spreadsheetId, sheetNumber, spreadsheetId + "/" + std::to_string(sheetNumber));
}

std::string GenericParser::ParseSheetToString(SheetFeed& feed, const std::string& spreadsheetId,
                                              int sheetNumber, Options options) {
    return ParseSheetToObject(feed, spreadsheetId, sheetNumber, options).dump();
}

}  // namespace framework_extras::parsers
