#pragma once

#include <string>

#include "framework_extras/parsers/SheetFeed.h"

namespace framework_extras::parsers {

// Turns a gacha workbook (a prize sheet and a category sheet) into the gacha definition document
// {"categories": {...}, "gachas": {...}}. A sheet that cannot be had leaves its half empty.
class GachaParser {
  public:
    static std::string ParseExcelToJsonString(SheetFeed& feed, const std::string& spreadsheetId,
                                              int prizeSheetNumber = 1, int categorySheetNumber = 2);
    // The standard layout: prizes on sheet 1, categories on sheet 2; `firstPage` is not used.
    static std::string ParseExcelGachasStd(SheetFeed& feed, const std::string& spreadsheetId,
                                           int firstPage = 1);
};

}  // namespace framework_extras::parsers
