#pragma once

#include <chrono>
#include <string>

#include "framework_extras/parsers/SheetFeed.h"
#include "platform/json/JsonDocument.h"

namespace framework_extras::parsers {

struct GenericParserOptions {
    // The zone "date-" cells are written in, as its offset ahead of UTC.
    std::chrono::minutes utcOffset{0};
};

// Turns a sheet whose column names carry a type prefix into one object per row, keyed by the row's key
// column. Prefixes: "int-", "bool-", "date-", "float-", "list-", "listfloat-", "matrixfloat-", "listint-",
// "calc-" (another sheet, "id,sheet", parsed the same way) and "key-"; a column without one is text.
class GenericParser {
  public:
    // Nested "calc-" sheets deeper than this are not followed.
    static constexpr int kMaxCalcDepth = 8;

    using Options = GenericParserOptions;

    // Row key to row object, in the order the keys first appear; a later row with the same key replaces
    // the earlier one. Empty when the sheet cannot be had (the feed logs why). Each sheet that "calc-"
    // cells name is downloaded once per call, however many cells name it.
    static nlohmann::ordered_json ParseSheetToObject(SheetFeed& feed, const std::string& spreadsheetId,
                                                     int sheetNumber, Options options);
    static nlohmann::ordered_json ParseSheetToObject(SheetFeed& feed, const std::string& spreadsheetId,
                                                     int sheetNumber) {
        return ParseSheetToObject(feed, spreadsheetId, sheetNumber, Options{});
    }
    // The same as compact JSON text.
    static std::string ParseSheetToString(SheetFeed& feed, const std::string& spreadsheetId, int sheetNumber,
                                          Options options = Options{});
};

}  // namespace framework_extras::parsers
