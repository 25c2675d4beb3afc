#include "framework_extras/parsers/GenericParser.h"

#include <algorithm>
#include <string_view>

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

std::string RemoveAll(std::string text, std::string_view part) {
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
    return text;
}

Json NumberOrNull(const std::optional<double>& value) { return value ? Json(*value) : Json(nullptr); }

Json DecimalList(std::string_view text) {
    Json list = Json::array();
    for (const auto& part : cells::Split(text, ",")) list.push_back(NumberOrNull(cells::ParseDecimal(part)));
    return list;
}

}  // namespace

Json GenericParser::ParseSheetToObject(SheetFeed& feed, const std::string& spreadsheetId, int sheetNumber,
                                       Options options) {
    std::vector<std::string> chain;
    return ParseSheet(feed, spreadsheetId, sheetNumber, options, chain);
}

std::string GenericParser::ParseSheetToString(SheetFeed& feed, const std::string& spreadsheetId,
                                              int sheetNumber, Options options) {
    return ParseSheetToObject(feed, spreadsheetId, sheetNumber, options).dump();
}

Json GenericParser::ParseSheet(SheetFeed& feed, const std::string& spreadsheetId, int sheetNumber,
                               const Options& options, std::vector<std::string>& chain) {
    Json rows = Json::object();
    const auto document = feed.Download(spreadsheetId, sheetNumber, {{"$", "_"}, {"\xC3\xA7", "_"}});
    if (!document) return rows;
    chain.push_back(spreadsheetId + "/" + std::to_string(sheetNumber));
    for (const auto& row : SheetFeed::Rows(*document)) {
        std::string key;
        Json object = ParseRow(feed, row, options, chain, key);
        rows[key] = std::move(object);
    }
    chain.pop_back();
    return rows;
}

Json GenericParser::ParseRow(SheetFeed& feed, const Json& row, const Options& options,
                             std::vector<std::string>& chain, std::string& key) {
    Json object = Json::object();
    if (!row.is_object()) return object;
    for (const auto& [member, cell] : row.items()) {
        if (member.find("gsx") == std::string::npos || member.find("ignorefield") != std::string::npos)
            continue;
        const std::string column = RemoveAll(member, kColumnPrefix);
        const std::string text = SheetFeed::CellText(row, member).value_or("");
        ColumnType type = ColumnType::Text;
        std::string name = column;
        for (const auto& prefix : kPrefixes) {
            if (column.rfind(prefix.text, 0) == 0) {
                type = prefix.type;
                name = RemoveAll(column, prefix.text);
                break;
            }
        }
        std::string candidate;
        switch (type) {
            case ColumnType::Integer: {
                const auto value = cells::ParseInteger(text);
                object[name] = value ? Json(*value) : Json(nullptr);
                break;
            }
            case ColumnType::Bool:
                object[name] = cells::ParseBool(text);
                break;
            case ColumnType::Date: {
                candidate = text;
                const auto value = cells::ParseDate(text, options.utcOffset);
                if (!value)
                    platform::Log::Warning("#GenericParser# Not a date (dd/mm/yyyy hh:mm:ss): " + text);
                object[name] = value ? Json(*value) : Json(nullptr);
                break;
            }
            case ColumnType::Float:
                object[name] = NumberOrNull(cells::ParseDecimal(text));
                break;
            case ColumnType::List: {
                if (text.empty()) break;
                Json list = Json::array();
                for (const auto& part : cells::Split(text, ",")) list.push_back(cells::Trim(part));
                object[name] = std::move(list);
                break;
            }
            case ColumnType::ListFloat:
            case ColumnType::ListInt:
                object[name] = DecimalList(text);
                break;
            case ColumnType::MatrixFloat: {
                Json matrix = Json::array();
                for (auto part : cells::Split(text, "],[")) {
                    part = RemoveAll(RemoveAll(std::move(part), "["), "]");
                    matrix.push_back(DecimalList(part));
                }
                object[name] = std::move(matrix);
                break;
            }
            case ColumnType::Calc: {
                const auto parts = cells::Split(text, ",");
                const auto parsed = parts.size() == 2 ? cells::ParseInteger(parts[1]) : std::nullopt;
                const std::string id = parts.empty() ? std::string() : cells::Trim(parts[0]);
                if (!parsed) {
                    platform::Log::Warning("#GenericParser# Not a sheet reference (id,sheet): " + text);
                    object[name] = nullptr;
                    break;
                }
                const long long sheet = parsed.value_or(0);
                const std::string target = id + "/" + std::to_string(sheet);
                if (std::find(chain.begin(), chain.end(), target) != chain.end()) {
                    platform::Log::Error("#GenericParser# Sheet " + target +
                                         " refers back to itself through a calc- column; not followed");
                    object[name] = nullptr;
                } else if (static_cast<int>(chain.size()) > kMaxCalcDepth) {
                    platform::Log::Error("#GenericParser# calc- sheets nest deeper than " +
                                         std::to_string(kMaxCalcDepth) + " at " + target + "; not followed");
                    object[name] = nullptr;
                } else {
                    object[name] = ParseSheet(feed, id, static_cast<int>(sheet), options, chain);
                }
                break;
            }
            case ColumnType::Key:
            case ColumnType::Text:
                candidate = text;
                object[name] = text;
                break;
        }
        if (type == ColumnType::Key || (key.empty() && !candidate.empty())) key = candidate;
    }
    return object;
}

}  // namespace framework_extras::parsers
