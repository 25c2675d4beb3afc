// The spreadsheet parsers over canned feed documents answered by the scripted HTTP client.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework_extras/parsers/GachaParser.h"
#include "framework_extras/parsers/GenericParser.h"
#include "framework_extras/parsers/SheetFeed.h"
#include "platform/http/FakeHttpClient.h"
#include "platform/log/LogCapture.h"

namespace framework_extras::parsers {
namespace {

using Json = nlohmann::ordered_json;

// Used both for the feed's settings and for the keys built in Sheet, so that a requested address
// finds its canned document.
constexpr const char* kBase = "https://sheets.test";

// A feed document: one row per entry, each cell under "gsx$" + column with its text in "$t".
std::string Feed(const std::vector<std::vector<std::pair<std::string, std::string>>>& rows) {
    Json entries = Json::array();
    for (const auto& row : rows) {
        Json entry = Json::object();
        // A member without the column prefix, which the parsers have to pass over. Read as a
        // column, it would change the order of the members in the exact dumps compared further
        // down.
        entry["id"] = {{"$t", "row"}};
        // The ordered JSON type keeps the columns as listed. The tests depend on it, since column
        // order decides which plain cell becomes the row key and how the members are printed.
        for (const auto& [column, text] : row) entry["gsx$" + column] = {{"$t", text}};
        entries.push_back(entry);
    }
    return Json{{"feed", {{"entry", entries}}}}.dump();
}

// Answers each sheet address with its canned document; an unknown address is a 404. Waits are counted,
// not slept.
struct FeedRig {
    // The responder and the wait callback both capture this rig's address, so it has to stay where
    // it was built; a copy would still act on the old one.
    FeedRig() {
        http.SetResponder(
            [this](const platform::HttpRequest& request) -> std::optional<platform::HttpResponse> {
                // Looked up when a request arrives, so a test may add sheets after the rig is
                // built.
                const auto found = sheets.find(request.url);
                if (found == sheets.end()) return platform::HttpResponse{false, 404, "", ""};
                // Gives the request no reply at all, unlike the 404 above, so that the download
                // runs into its time-out.
                if (found->second == "<silent>") return std::nullopt;
                return platform::HttpResponse{false, 200, found->second, ""};
            });
    }
    // The address must match the one Download builds character for character, or the request ends
    // as a 404. Registering the same id and number again replaces the document.
    void Sheet(const std::string& id, int number, std::string body) {
        sheets[std::string(kBase) + "/feeds/list/" + id + "/" + std::to_string(number) +
               "/public/values?alt=json"] = std::move(body);
    }
    platform::FakeHttpClient http;
    std::map<std::string, std::string> sheets;
    float waited = 0;
    // Polls every 0.1 s and gives up after 2 s. The callback adds up the waits, so the time-out
    // can be tested without taking any time.
    SheetFeed feed{http, SheetFeedSettings{kBase, 0.1f, 2.0f}, [this](float seconds) { waited += seconds; }};
};

TEST(SheetFeedTest, DownloadsTheListFeedOfOneSheetAndTimesOutWhenNoReplyComes) {
    FeedRig rig;
    rig.Sheet("abc-1_X", 3, R"({"feed":{"entry":[{"gsx$name":{"$t":"a$b"}}]}})");
    // The replacement runs over the reply's text before it is parsed, so it changes names as well
    // as values: the column "gsx$name" must be looked up as "gsx_name", and its text "a$b" comes
    // out as "a_b".
    const auto document = rig.feed.Download("abc-1_X", 3, {{"$", "_"}});
    ASSERT_TRUE(document);
    EXPECT_EQ(rig.http.Sent().at(0).url, "https://sheets.test/feeds/list/abc-1_X/3/public/values?alt=json");
    EXPECT_EQ(SheetFeed::CellText(SheetFeed::Rows(*document)[0], "gsx_name"), "a_b");

    platform::LogCapture log;
    rig.Sheet("slow", 1, "<silent>");
    EXPECT_FALSE(rig.feed.Download("slow", 1, {}));
    // Compared with a float tolerance, because 0.1 has no exact binary form and repeated sums of
    // it drift.
    EXPECT_FLOAT_EQ(rig.waited, 2.0f) << "polled every 0.1 s up to the time-out";
    EXPECT_EQ(rig.http.PendingCount(), 0u) << "the late request is cancelled";
    EXPECT_TRUE(log.ContainsSubstring("#SheetFeed# Sheet slow/1 did not arrive within"));

    // Counted before the refused calls, so an unchanged count shows that they never reached the
    // client. A sheet number of 0 is refused like the bad ids. The "missing" sheet comes after the
    // comparison because it does send a request.
    const std::size_t sent = rig.http.Sent().size();
    for (const auto& [id, sheet] :
         std::vector<std::pair<std::string, int>>{{"../admin", 1}, {"a/b", 1}, {"", 1}, {"ok", 0}})
        EXPECT_FALSE(rig.feed.Download(id, sheet, {})) << id;
    EXPECT_EQ(rig.http.Sent().size(), sent) << "ids that would change the path are never requested";
    EXPECT_FALSE(rig.feed.Download("missing", 1, {}));
    EXPECT_TRUE(log.ContainsSubstring("could not be downloaded: status 404"));
}

// The part of a column name before the hyphen chooses the conversion and the rest names the stored
// field, so "int-level" with "12" becomes level 12. A column without a prefix, such as "name", is
// stored as text.
TEST(GenericParserTest, EveryTypePrefixConvertsItsCell) {
    FeedRig rig;
    rig.Sheet("s", 1,
              Feed({{{"key-id", "hero"},
                     {"int-level", "12"},
                     {"int-bad", "abc"},
                     {"bool-enabled", "S\xC3\x8D"},
                     {"bool-off", "No"},
                     {"bool-word", "Verdadero"},
                     {"date-start", "01/02/2021 10:00:00"},
                     {"float-speed", "1.5"},
                     {"list-tags", " a, b ,c"},
                     {"list-empty", ""},
                     {"listfloat-weights", "1,2.5"},
                     {"listint-steps", "3,4"},
                     {"matrixfloat-grid", "[1,2],[3,4.5]"},
                     {"name", "Bob"},
                     {"ignorefield-note", "skip"}}}));
    const Json rows = GenericParser::ParseSheetToObject(rig.feed, "s", 1);
    // Reading a missing key with [] on a const Json is undefined, so its presence has to be
    // asserted first.
    ASSERT_TRUE(rows.contains("hero"));
    const Json& row = rows["hero"];
    EXPECT_EQ(row["id"], "hero");
    EXPECT_EQ(row["level"], 12);
    // A number cell that cannot be read still stores its field, as null, whereas the empty list
    // cell below leaves its field out altogether.
    EXPECT_TRUE(row["bad"].is_null());
    EXPECT_EQ(row["enabled"], true);
    EXPECT_EQ(row["off"], false);
    EXPECT_EQ(row["word"], true);
    EXPECT_EQ(row["start"], 1612173600) << "1 February 2021 10:00 UTC";
    EXPECT_EQ(row["speed"], 1.5);
    EXPECT_EQ(row["tags"], Json::parse(R"(["a","b","c"])"));
    EXPECT_FALSE(row.contains("empty")) << "an empty list cell stores nothing";
    EXPECT_EQ(row["weights"], Json::parse("[1.0,2.5]"));
    // JSON numbers compare by value here, so 3 and 3.0 are equal and this line does not settle
    // which of the two forms is stored.
    EXPECT_EQ(row["steps"], Json::parse("[3.0,4.0]"));
    EXPECT_EQ(row["grid"], Json::parse("[[1.0,2.0],[3.0,4.5]]"));
    EXPECT_EQ(row["name"], "Bob");
    // Neither the short nor the full column name may appear, so an ignored column leaves no trace
    // in the row.
    EXPECT_FALSE(row.contains("note"));
    EXPECT_FALSE(row.contains("ignorefield-note"));
}

TEST(GenericParserTest, DatesAreReadInTheZoneTheCallerGives) {
    FeedRig rig;
    rig.Sheet("s", 1,
              Feed({{{"name", "a"}, {"date-start", "01/02/2021 10:00:00"}},
                    {{"name", "b"}, {"date-start", "1/2/2021 10:00"}},
                    {{"name", "c"}, {"date-start", "31/02/2021 10:00:00"}}}));
    // The offset is how far the zone is ahead of UTC: 10:00 at +60 minutes is 09:00 UTC, 3600
    // seconds less than the first value, and at -300 minutes it is 15:00 UTC, 18000 seconds more.
    const struct {
        int offsetMinutes;
        long long expected;
    } zones[] = {{0, 1612173600}, {60, 1612170000}, {-300, 1612191600}};
    for (const auto& zone : zones) {
        SCOPED_TRACE(zone.offsetMinutes);
        const Json rows =
            GenericParser::ParseSheetToObject(rig.feed, "s", 1, {std::chrono::minutes(zone.offsetMinutes)});
        EXPECT_EQ(rows["a"]["start"], zone.expected);
        EXPECT_TRUE(rows["b"]["start"].is_null()) << "not the full form";
        EXPECT_TRUE(rows["c"]["start"].is_null()) << "no such day";
    }
}

// Each row except the last two starts a key of its own. The int column comes first in most of them
// and is never taken as the key; a date column can be, when it stands before the first filled
// plain cell.
TEST(GenericParserTest, RowKeysFollowTheKeyColumnElseTheFirstFilledPlainCell) {
    FeedRig rig;
    rig.Sheet("s", 1,
              Feed({{{"int-level", "1"}, {"name", "Bob"}, {"key-id", "hero"}},
                    {{"int-level", "2"}, {"title", ""}, {"name", "Ann"}, {"alias", "Queen"}},
                    {{"name", "Bob"}, {"int-level", "3"}},
                    {{"int-level", "4"}, {"date-when", "01/01/2020 00:00:00"}, {"name", "late"}},
                    {{"int-level", "5"}, {"key-id", ""}, {"name", "first"}},
                    {{"int-level", "7"}, {"name", ""}},
                    {{"int-level", "6"}, {"name", ""}}}));
    const Json rows = GenericParser::ParseSheetToObject(rig.feed, "s", 1);
    EXPECT_EQ(rows["hero"]["level"], 1) << "the key- column wins over an earlier plain cell";
    EXPECT_EQ(rows["Ann"]["level"], 2) << "the first non-empty plain cell";
    EXPECT_EQ(rows["Bob"]["level"], 3);
    EXPECT_EQ(rows["01/01/2020 00:00:00"]["level"], 4) << "a date column offers its raw text";
    EXPECT_EQ(rows["first"]["level"], 5) << "an empty key- cell leaves the key open to a later plain cell";
    EXPECT_EQ(rows[""]["level"], 6) << "rows without a key share the empty key; the last remains";
    // Seven rows but six keys, because the rows with levels 7 and 6 both end up under the empty
    // key.
    EXPECT_EQ(rows.size(), 6u);
    // rfind with position 0 tests only the start of the text. There "id" follows "name", since
    // members keep the column order even when the key column comes last.
    EXPECT_EQ(GenericParser::ParseSheetToString(rig.feed, "s", 1)
                  .rfind(R"({"hero":{"level":1,"name":"Bob","id":"hero"})", 0),
              0u);
}

TEST(GenericParserTest, CalcColumnsNestSheetsAndASheetNamingItselfEnds) {
    platform::LogCapture log;
    FeedRig rig;
    // A calc- cell holds "id,sheet", and the rows of that sheet become the value of the field. The
    // skills sheet names itself in the same way, which would recurse without end if it were
    // followed.
    rig.Sheet("main", 1, Feed({{{"key-id", "hero"}, {"calc-skills", "skills,2"}}}));
    rig.Sheet("skills", 2, Feed({{{"key-id", "jump"}, {"int-power", "3"}, {"calc-self", "skills,2"}}}));
    const Json rows = GenericParser::ParseSheetToObject(rig.feed, "main", 1);
    EXPECT_EQ(rows["hero"]["skills"]["jump"]["power"], 3);
    EXPECT_TRUE(rows["hero"]["skills"]["jump"]["self"].is_null());
    // One request for each sheet: the inner reference to skills is answered with null and not
    // downloaded again.
    EXPECT_EQ(rig.http.Sent().size(), 2u);
    EXPECT_TRUE(log.ContainsSubstring("Sheet skills/2 refers back to itself through a calc- column"));
}

TEST(GenericParserTest, CalcSheetsAreDownloadedOnceAndANarrowedSheetNumberIsNoReference) {
    platform::LogCapture log;
    FeedRig rig;
    std::vector<std::vector<std::pair<std::string, std::string>>> heroes;
    for (const char* id : {"a", "b", "c", "d"})
        heroes.push_back({{"key-id", id}, {"calc-skills", "skills,2"}});
    // Two rows name the sheet that does not exist, so the request count below also covers a failed
    // download: the second row must not ask for it again.
    heroes.push_back({{"key-id", "e"}, {"calc-skills", "gone,1"}});
    heroes.push_back({{"key-id", "f"}, {"calc-skills", "gone,1"}});
    rig.Sheet("main", 1, Feed(heroes));
    // 4294967298 narrowed to int is 2: the sheet would name itself under another number, over and over.
    rig.Sheet("skills", 2, Feed({{{"key-id", "jump"}, {"calc-again", "skills,4294967298"}}}));
    const Json rows = GenericParser::ParseSheetToObject(rig.feed, "main", 1);
    for (const char* id : {"a", "b", "c", "d"}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(rows[id]["skills"].contains("jump"));
        // A cell that is no valid reference gives null, unlike a valid one whose sheet cannot be
        // downloaded, which gives an empty object.
        EXPECT_TRUE(rows[id]["skills"]["jump"]["again"].is_null());
    }
    EXPECT_EQ(rows["f"]["skills"], Json::object()) << "a sheet that cannot be had reads as empty";
    EXPECT_EQ(rig.http.Sent().size(), 3u) << "main, skills and gone, once each";
    EXPECT_TRUE(log.ContainsSubstring("Not a sheet reference (id,sheet): skills,4294967298"));
}

TEST(GenericParserTest, IntCellsBeyondThe32BitRangeAreRefusedWithALine) {
    // The accepted values are the two ends of the 32-bit range, and the first refused ones lie
    // just past them. The twenty-digit number does not fit in 64 bits either, so it also covers a
    // failure of the wider conversion. Text that is no whole number becomes null without a log
    // line.
    const struct {
        const char* text;
        std::optional<long long> stored;
        bool line;
    } cases[] = {
        {"2147483647", 2147483647, false},   {"-2147483648", -2147483648LL, false},
        {"2147483648", std::nullopt, true},  {"-2147483649", std::nullopt, true},
        {"99999999999", std::nullopt, true}, {"99999999999999999999", std::nullopt, true},
        {"abc", std::nullopt, false},        {"1.5", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Log and rig are new for each case, so a line or sheet from an earlier one cannot affect
        // the result.
        platform::LogCapture log;
        FeedRig rig;
        rig.Sheet("s", 1, Feed({{{"key-id", "row"}, {"int-level", c.text}}}));
        const Json level = GenericParser::ParseSheetToObject(rig.feed, "s", 1)["row"]["level"];
        if (c.stored) {
            EXPECT_EQ(level, *c.stored);
        } else {
            EXPECT_TRUE(level.is_null());
        }
        // Compared with the flag instead of simply expected, so the cases that should stay silent
        // are checked too.
        EXPECT_EQ(log.ContainsSubstring(std::string("#GenericParser# level holds ") + c.text), c.line);
    }
}

TEST(GenericParserTest, AListCellKeepsNoSpareRoom) {
    FeedRig rig;
    std::string text = "first";
    // Adds "x0" to "x998" after "first", 1000 items in all.
    for (int i = 0; i < 999; ++i) text += ", x" + std::to_string(i);
    rig.Sheet("s", 1, Feed({{{"key-id", "row"}, {"list-tags", text}}}));
    const Json rows = GenericParser::ParseSheetToObject(rig.feed, "s", 1);
    // Taken as a reference because a copied array would have a capacity of its own and say nothing
    // about the stored one.
    const auto& tags = rows["row"]["tags"].get_ref<const Json::array_t&>();
    ASSERT_EQ(tags.size(), 1000u);
    EXPECT_EQ(tags.front(), "first");
    EXPECT_EQ(tags.back(), "x998");
    // An array grown by doubling would typically end with room for 1024 items here.
    EXPECT_EQ(tags.capacity(), tags.size());
}

TEST(GenericParserTest, RowsOfDifferentLayoutsReadThroughOneHeader) {
    FeedRig rig;
    // The rows differ in column order and in which columns they have, so a cell's position in one
    // row says nothing about its column in the next. The last row repeats key "a" and replaces the
    // whole earlier row: its level is gone, but "a" still comes first.
    rig.Sheet("s", 1,
              Feed({{{"key-id", "a"}, {"int-level", "1"}, {"name", "Ann"}},
                    {{"name", "Bob"}, {"key-id", "b"}},
                    {{"key-id", "c"}, {"int-level", "3"}, {"title", "new"}, {"name", "Cid"}},
                    // "int-level" and "level" both become "level": the later cell wins, in the first place.
                    {{"key-id", "d"}, {"int-level", "4"}, {"name", "Dan"}, {"level", "text"}},
                    {{"key-id", "a"}, {"name", "again"}}}));
    const Json rows = GenericParser::ParseSheetToObject(rig.feed, "s", 1);
    // Comparing the dumps makes the order of rows and members count, as well as the printed form
    // of the numbers.
    EXPECT_EQ(rows.dump(), Json::parse(R"({
        "a": {"id": "a", "name": "again"},
        "b": {"name": "Bob", "id": "b"},
        "c": {"id": "c", "level": 3, "title": "new", "name": "Cid"},
        "d": {"id": "d", "level": "text", "name": "Dan"}})")
                               .dump());
}

TEST(GenericParserTest, TheCedillaIsReplacedInTheWholeReply) {
    FeedRig rig;
    // The escaped bytes are the UTF-8 form of the cedilla. The name is the only plain cell, so the
    // replaced text also becomes the row key.
    rig.Sheet("s", 1, Feed({{{"name", "gar\xC3\xA7on"}}}));
    const Json rows = GenericParser::ParseSheetToObject(rig.feed, "s", 1);
    EXPECT_TRUE(rows.contains("gar_on"));
}

std::string PrizeSheet() {
    // Prizes sit in numbered column sets, prize1 with qty1 and so on. In the first row prize3
    // holds the word "empty" and has no quantity, while prize4 is filled in to show that reading
    // has ended by then. The second row leaves out most of the optional columns to bring in their
    // defaults.
    return Feed({{{"roulettename", "wheel"},
                  {"name", "bronze"},
                  {"weight", "10"},
                  {"forcetotal", "2"},
                  {"forcetotalcolumns", "1,3"},
                  {"prize1", "gold"},
                  {"qty1", "100"},
                  {"forceqty1", "x"},
                  {"hightlight1", "yes"},
                  {"prize2", "gems"},
                  {"qty2", "5"},
                  {"forceqty2", ""},
                  {"hightlight2", "Yes"},
                  {"prize3", "empty"},
                  {"prize4", "hero"},
                  {"qty4", "1"}},
                 {{"roulettename", "wheel"},
                  {"name", "silver"},
                  {"weight", "3"},
                  {"forcetotal", "0"},
                  {"forcetotalcolumns", ""},
                  {"prize1", "gold"},
                  {"qty1", "7"},
                  {"probability1", "0.25"}}});
}

std::string CategorySheet() {
    // The two gold rows are split by the gems row, so they must be grouped by name and not by
    // being next to each other.
    return Feed({{{"category", "gold"}, {"type", "RESOURCES"}, {"json", "gold"}},
                 {{"category", "gems"}, {"type", "RESOURCES"}, {"json", "gems"}},
                 {{"category", "gold"}, {"type", "RESOURCES"}, {"json", "gold_bag"}}});
}

TEST(GachaParserTest, TheWorkbookBecomesTheGachaDocument) {
    FeedRig rig;
    rig.Sheet("w", 1, PrizeSheet());
    rig.Sheet("w", 2, CategorySheet());
    // The prizes come from sheet 1 and the categories from sheet 2, here with 7 as the third
    // argument.
    const Json document = Json::parse(GachaParser::ParseExcelGachasStd(rig.feed, "w", 7));
    EXPECT_EQ(document["categories"]["gold"],
              Json::parse(R"([{"json":"gold","type":"RESOURCES"},{"json":"gold_bag","type":"RESOURCES"}])"));
    EXPECT_EQ(document["categories"]["gems"].size(), 1u);
    const Json& wheel = document["gachas"]["wheel"];
    ASSERT_EQ(wheel.size(), 2u);
    EXPECT_EQ(wheel[0]["id"], "bronze");
    EXPECT_EQ(wheel[0]["weight"], 10);
    EXPECT_EQ(wheel[0]["force_total"], 2);
    EXPECT_EQ(wheel[0]["force_total_columns"], Json::parse("[1,3]"));
    ASSERT_EQ(wheel[0]["prizes"].size(), 2u) << "the third prize reads empty: the fourth is not read";
    // The quantity text "x" is passed on unread, and a missing probability becomes 1.0. "yes" in
    // lower case gives false, while "Yes" in the second prize gives true.
    EXPECT_EQ(
        wheel[0]["prizes"][0],
        Json::parse(R"({"category":"gold","qty":100,"force_qty":"x","probability":1.0,"hightlight":false})"));
    EXPECT_EQ(wheel[0]["prizes"][1]["hightlight"], true);
    EXPECT_EQ(wheel[1]["prizes"][0]["probability"], 0.25);
    // An empty column list gives an empty array, so the member is present in either case.
    EXPECT_EQ(wheel[1]["force_total_columns"], Json::array());
}

TEST(GachaParserTest, RowsOfDifferentLayoutsAndManyNamesReadThroughTheHeader) {
    FeedRig rig;
    rig.Sheet(
        "w", 1,
        Feed({{{"roulettename", "wheel"},
               {"name", "a"},
               {"weight", "1"},
               {"prize1", "gold"},
               {"qty1", "2"},
               {"probability1", "0.5"}},
              // Columns in another order, and no probability column.
              {{"qty1", "3"}, {"prize1", "gems"}, {"weight", "4"}, {"name", "b"}, {"roulettename", "dial"}},
              {{"roulettename", "wheel"}, {"name", "c"}, {"weight", "5"}}}));
    rig.Sheet("w", 2, Feed({{{"category", "gold"}, {"json", "g"}}, {{"type", "T"}, {"category", "gems"}}}));
    // Without sheet numbers, the prizes are read from sheet 1 and the categories from sheet 2.
    const Json document = Json::parse(GachaParser::ParseExcelToJsonString(rig.feed, "w"));
    // Absent columns still produce their members: 0 for the forced total, an empty array for its
    // columns and for the prizes, and empty text for the quantity range.
    EXPECT_EQ(document["gachas"].dump(), Json::parse(R"({
        "wheel": [{"id": "a", "weight": 1, "force_total": 0, "force_total_columns": [], "prizes": [
                      {"category": "gold", "qty": 2, "force_qty": "", "probability": 0.5, "hightlight": false}]},
                  {"id": "c", "weight": 5, "force_total": 0, "force_total_columns": [], "prizes": []}],
        "dial": [{"id": "b", "weight": 4, "force_total": 0, "force_total_columns": [], "prizes": [
                     {"category": "gems", "qty": 3, "force_qty": "", "probability": 1.0, "hightlight": false}]}]})")
                                             .dump());
    // The members are written as json, then type, even for the row whose type column comes first,
    // and a missing cell becomes empty text.
    EXPECT_EQ(document["categories"].dump(),
              R"({"gold":[{"json":"g","type":""}],"gems":[{"json":"","type":"T"}]})");
}

TEST(GachaParserTest, ASheetThatCannotBeHadLeavesItsHalfEmpty) {
    FeedRig rig;
    rig.Sheet("w", 3, PrizeSheet());
    // Sheet 4 is not registered, so its download fails, yet the prizes from sheet 3 are still
    // returned.
    EXPECT_EQ(Json::parse(GachaParser::ParseExcelToJsonString(rig.feed, "w", 3, 4))["categories"],
              Json::object());
    EXPECT_EQ(Json::parse(GachaParser::ParseExcelToJsonString(rig.feed, "w", 3, 4))["gachas"]["wheel"].size(),
              2u);
    // With both sheets missing, the result is still a complete document with two empty objects,
    // not empty text.
    EXPECT_EQ(GachaParser::ParseExcelToJsonString(rig.feed, "none"), R"({"categories":{},"gachas":{}})");
}

}  // namespace
}  // namespace framework_extras::parsers
