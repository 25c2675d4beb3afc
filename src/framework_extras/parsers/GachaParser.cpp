#include "framework_extras/parsers/GachaParser.h"

#include "framework_extras/parsers/CellValues.h"
#include "platform/log/Log.h"

namespace framework_extras::parsers {

using Json = nlohmann::ordered_json;

namespace {

std::string Text(const Json& row, const std::string& column) {
    return SheetFeed::CellText(row, column).value_or("");
}

// Integers of the workbook; a cell that holds none reads as 0, with a line.
long long Integer(const Json& row, const std::string& column) {
    const std::string text = Text(row, column);
    const auto value = cells::ParseInteger(text);
    if (!value)
        platform::Log::Warning("#GachaParser# " + column + " is not an integer: \"" + text + "\"; 0 used");
    return value.value_or(0);
}

void AddCategories(const Json& document, Json& categories) {
    for (const auto& row : SheetFeed::Rows(document)) {
        const std::string name = Text(row, "gsx_category");
        if (!categories.contains(name)) categories[name] = Json::array();
        categories[name].push_back(Json{{"json", Text(row, "gsx_json")}, {"type", Text(row, "gsx_type")}});
    }
}

void AddChests(const Json& document, Json& gachas) {
    for (const auto& row : SheetFeed::Rows(document)) {
        Json chest{{"id", Text(row, "gsx_name")},
                   {"weight", Integer(row, "gsx_weight")},
                   {"force_total", Integer(row, "gsx_forcetotal")},
                   {"force_total_columns", Json::array()},
                   {"prizes", Json::array()}};
        for (const auto& part : cells::Split(Text(row, "gsx_forcetotalcolumns"), ",")) {
            const auto value = cells::ParseInteger(part);
            if (value) chest["force_total_columns"].push_back(*value);
        }
        for (int n = 1; row.is_object() && row.contains("gsx_prize" + std::to_string(n)); ++n) {
            const std::string line = std::to_string(n);
            const std::string category = Text(row, "gsx_prize" + line);
            if (category == "empty") break;
            const auto probability = SheetFeed::CellText(row, "gsx_probability" + line);
            double chance = 1;
            if (probability) {
                const auto value = cells::ParseDecimal(*probability);
                if (!value)
                    platform::Log::Warning("#GachaParser# probability" + line + " is not a number; 1 used");
                chance = value.value_or(1);
            }
            chest["prizes"].push_back(Json{{"category", category},
                                           {"qty", Integer(row, "gsx_qty" + line)},
                                           {"force_qty", Text(row, "gsx_forceqty" + line)},
                                           {"probability", chance},
                                           {"hightlight", Text(row, "gsx_hightlight" + line) == "Yes"}});
        }
        const std::string gacha = Text(row, "gsx_roulettename");
        if (!gachas.contains(gacha)) gachas[gacha] = Json::array();
        gachas[gacha].push_back(std::move(chest));
    }
}

}  // namespace

std::string GachaParser::ParseExcelToJsonString(SheetFeed& feed, const std::string& spreadsheetId,
                                                int prizeSheetNumber, int categorySheetNumber) {
    Json document{{"categories", Json::object()}, {"gachas", Json::object()}};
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
