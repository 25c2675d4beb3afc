#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

namespace platform::testing {

// A throw-away localisation folder: one file per language, removed again with the object.
class TestSheets {
  public:
    TestSheets() {
        static std::atomic<int> counter{0};
        folder_ = std::filesystem::temp_directory_path() /
                  ("salon-sheets-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(folder_);
    }
    ~TestSheets() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    TestSheets(const TestSheets&) = delete;
    TestSheets& operator=(const TestSheets&) = delete;

    TestSheets& Write(const std::string& code, const std::string& json) {
        std::ofstream(folder_ / (code + ".json"), std::ios::binary) << json;
        return *this;
    }
    const std::filesystem::path& Folder() const { return folder_; }

    // Short words d, h, m, s and long words day(s), hour(s), minute(s), second(s) in "COMMON".
    static std::string EnglishUnits() {
        return R"({"sheets": {"UI": {"UI_HELLO": "Hello {0}"}, "COMMON": {
            "CM_SECOND_SHORT": "s", "CM_MINUTE_SHORT": "m", "CM_HOUR_SHORT": "h", "CM_DAY_SHORT": "d",
            "CM_SECOND": "second", "CM_SECONDS": "seconds", "CM_MINUTE": "minute", "CM_MINUTES": "minutes",
            "CM_HOUR": "hour", "CM_HOURS": "hours", "CM_DAY": "day", "CM_DAYS": "days",
            "CM_BILLION": "billion", "CM_BILLIONS": "billions", "CM_A_LOT": "A lot!"}}})";
    }

  private:
    std::filesystem::path folder_;
};

}  // namespace platform::testing
