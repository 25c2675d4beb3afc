/*
 * Fetches one sheet as JSON and gives access to its rows and cells. Download turns an asynchronous
 * HTTP request into a blocking call: it sends the request, then alternates polling the client and
 * waiting until the handler has run or the time is used up. The body then has its replacements
 * applied as plain text and is parsed. Each failure is logged and returned as an empty optional.
 * Rows and CellText walk the parsed document and treat an unexpected shape as having no rows or no
 * text.
 */
#include "framework_extras/parsers/SheetFeed.h"

#include <chrono>
#include <memory>
#include <thread>

#include "platform/http/IHttpClient.h"
#include "platform/json/JsonDocument.h"
#include "platform/json/JsonText.h"
#include "platform/log/Log.h"

namespace framework_extras::parsers {

namespace {

// Spreadsheet ids are letters, digits, '-' and '_': anything else would change the address's path.
bool IsSafeId(const std::string& id) {
    // An empty id would pass the loop below untested, so it is refused first.
    if (id.empty()) return false;
    for (const char c : id) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '-' || c == '_';
        if (!ok) return false;
    }
    return true;
}

// One pass into a new text: replacing in place moves the rest of the text at every match that changes
// its length.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // An empty pattern matches everywhere without moving the search forward, so it has to leave
    // before the loop.
    if (from.empty()) return;
    std::size_t at = text.find(from);
    if (at == std::string::npos) return;
    std::string replaced;
    replaced.reserve(text.size());
    std::size_t start = 0;
    // The search runs on the old text, so inserted text is never matched again. For "a$b$c" with
    // '$' to '_', the loop appends "a_" and "b_", and the tail "c" follows after it.
    for (; at != std::string::npos; at = text.find(from, start)) {
        replaced.append(text, start, at - start);
        replaced += to;
        start = at + from.size();
    }
    replaced.append(text, start);
    text = std::move(replaced);
}

}  // namespace

SheetFeed::SheetFeed(platform::IHttpClient& client, SheetFeedSettings settings, Wait wait)
    : client_(client), settings_(std::move(settings)), wait_(std::move(wait)) {
    // Without a wait function the calling thread really sleeps between polls; a caller can pass
    // its own to do something else with that time.
    if (!wait_) {
        wait_ = [](float seconds) { std::this_thread::sleep_for(std::chrono::duration<float>(seconds)); };
    }
}

// The id goes into the path without escaping, so it must have passed IsSafeId, as it has in
// Download.
std::string SheetFeed::SheetAddress(const std::string& spreadsheetId, int sheetNumber) const {
    return settings_.feedBaseAddress + "/feeds/list/" + spreadsheetId + "/" + std::to_string(sheetNumber) +
           "/public/values?alt=json";
}

std::optional<nlohmann::ordered_json> SheetFeed::Download(
    const std::string& spreadsheetId, int sheetNumber,
    const std::vector<std::pair<std::string, std::string>>& replacements) {
    const std::string sheet = spreadsheetId + "/" + std::to_string(sheetNumber);
    if (!IsSafeId(spreadsheetId) || sheetNumber < 1) {
        platform::Log::Error("#SheetFeed# Not a spreadsheet id and sheet number: " + sheet);
        return std::nullopt;
    }
    if (settings_.feedBaseAddress.empty()) {
        platform::Log::Error("#SheetFeed# No feed address is configured; sheet " + sheet + " not downloaded");
        return std::nullopt;
    }
    struct Outcome {
        bool handled = false;
        platform::HttpResponse response;
    };
    // The handler shares ownership of the outcome, so its target stays alive even if it runs after
    // this call has timed out and returned.
    auto outcome = std::make_shared<Outcome>();
    const auto request =
        client_.Get(SheetAddress(spreadsheetId, sheetNumber), [outcome](const platform::HttpResponse& r) {
            outcome->handled = true;
            outcome->response = r;
        });
    // An interval of zero or less would never move `waited` forward, and a silent request would
    // then never time out.
    const float interval = settings_.pollIntervalSeconds > 0 ? settings_.pollIntervalSeconds : 0.1f;
    float waited = 0;
    // Polled once before any wait, so a reply that is already there costs no delay.
    client_.Poll();
    while (!outcome->handled) {
        // Checked after a poll, so a reply that comes with the last poll still counts. `waited`
        // sums the requested intervals and not clock time: with a time-out of 1 and an interval of
        // 0.4 it goes 0, 0.4, 0.8, 1.2 and gives up after the third wait.
        if (waited >= settings_.timeoutSeconds) {
            client_.Cancel(request);
            platform::Log::Error("#SheetFeed# Sheet " + sheet + " did not arrive within " +
                                 std::to_string(settings_.timeoutSeconds) + " s");
            return std::nullopt;
        }
        wait_(interval);
        waited += interval;
        client_.Poll();
    }
    const auto& response = outcome->response;
    if (response.networkError || response.statusCode < 200 || response.statusCode >= 300) {
        platform::Log::Error(
            "#SheetFeed# Sheet " + sheet + " could not be downloaded: " +
            (response.networkError ? response.errorText : "status " + std::to_string(response.statusCode)));
        return std::nullopt;
    }
    std::string text = response.body;
    // Runs on the raw body before parsing, so it changes member names and cell texts alike. The
    // pairs apply in order, each seeing the result of the one before, and must leave the text
    // valid JSON.
    for (const auto& [from, to] : replacements) ReplaceAll(text, from, to);
    auto document = platform::JsonText::Parse(text);
    if (!document) {
        platform::Log::Error("#SheetFeed# Sheet " + sheet + " is not a JSON feed");
        return std::nullopt;
    }
    return document;
}

// Returns a reference into the document, which must outlive its use, or to one shared empty array,
// so callers can loop without checking.
const nlohmann::ordered_json& SheetFeed::Rows(const nlohmann::ordered_json& document) {
    static const nlohmann::ordered_json kNone = nlohmann::ordered_json::array();
    if (!document.is_object()) return kNone;
    const auto feed = document.find("feed");
    if (feed == document.end() || !feed->is_object()) return kNone;
    const auto entry = feed->find("entry");
    if (entry == feed->end() || !entry->is_array()) return kNone;
    return *entry;
}

// None means the cell is missing or its "_t" is not a string; an empty string is a real value and
// is returned as such.
std::optional<std::string> SheetFeed::CellText(const nlohmann::ordered_json& row, const std::string& column) {
    if (!row.is_object()) return std::nullopt;
    const auto cell = row.find(column);
    if (cell == row.end() || !cell->is_object()) return std::nullopt;
    const auto text = cell->find("_t");
    if (text == cell->end() || !text->is_string()) return std::nullopt;
    return text->get<std::string>();
}

}  // namespace framework_extras::parsers
