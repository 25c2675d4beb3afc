#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace platform {
class IHttpClient;
}

namespace framework_extras::parsers {

// Where the spreadsheet service's published list feeds are read, and how long a download may take.
struct SheetFeedSettings {
    std::string feedBaseAddress;  // scheme and host of the service, no trailing path
    float pollIntervalSeconds = 0.1f;
    float timeoutSeconds = 30.0f;

    template <class V>
    void Describe(V& v) {
        v("feedBaseAddress", feedBaseAddress);
        v("pollIntervalSeconds", pollIntervalSeconds);
        v("timeoutSeconds", timeoutSeconds);
    }
};

// Downloads one sheet's list feed and waits for it: the HTTP client is polled every interval until the
// reply has been handled or the time-out has passed. Authoring use only: it blocks the calling thread.
class SheetFeed {
  public:
    using Wait = std::function<void(float seconds)>;

    // `wait` sleeps between polls (the thread by default; tests pass one that returns at once).
    SheetFeed(platform::IHttpClient& client, SheetFeedSettings settings, Wait wait = {});

    // "/feeds/list/<id>/<sheet>/public/values?alt=json" under the base address.
    [[nodiscard]] std::string SheetAddress(const std::string& spreadsheetId, int sheetNumber) const;
    // The reply text with every `from` replaced by `to` for each pair, parsed; none with a log line for
    // a bad id or sheet number, a network error, a failed status, a time-out or a reply that is not JSON.
    [[nodiscard]] std::optional<nlohmann::ordered_json> Download(
        const std::string& spreadsheetId, int sheetNumber,
        const std::vector<std::pair<std::string, std::string>>& replacements);

    // The rows of a feed document ("feed" / "entry"); empty when it has none.
    static const nlohmann::ordered_json& Rows(const nlohmann::ordered_json& document);
    // The text of a cell: the "_t" member of the row's member `column`; none when absent.
    static std::optional<std::string> CellText(const nlohmann::ordered_json& row, const std::string& column);

  private:
    platform::IHttpClient& client_;
    SheetFeedSettings settings_;
    Wait wait_;
};

}  // namespace framework_extras::parsers
