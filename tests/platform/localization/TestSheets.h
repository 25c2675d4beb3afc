#pragma once

#include <filesystem>
#include <string>

#include "platform/fixtures/TempFolder.h"

namespace platform::testing {

// A throw-away localisation folder: one file per language, removed again with the object.
class TestSheets {
  public:
    TestSheets& Write(const std::string& code, const std::string& json) {
        folder_.Write(code + ".json", json);
        return *this;
    }
    const std::filesystem::path& Folder() const { return folder_.Path(); }

    // Short words d, h, m, s and long words day(s), hour(s), minute(s), second(s) in "COMMON".
    static std::string EnglishUnits() {
        return R"({"sheets": {"UI": {"UI_HELLO": "Hello {0}"}, "COMMON": {
            "CM_SECOND_SHORT": "s", "CM_MINUTE_SHORT": "m", "CM_HOUR_SHORT": "h", "CM_DAY_SHORT": "d",
            "CM_SECOND": "second", "CM_SECONDS": "seconds", "CM_MINUTE": "minute", "CM_MINUTES": "minutes",
            "CM_HOUR": "hour", "CM_HOURS": "hours", "CM_DAY": "day", "CM_DAYS": "days",
            "CM_BILLION": "billion", "CM_BILLIONS": "billions", "CM_A_LOT": "A lot!"}}})";
    }

  private:
    TempFolder folder_{"salon-sheets"};
};

}  // namespace platform::testing
