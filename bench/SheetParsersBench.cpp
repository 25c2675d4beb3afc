/*
 * Times the generic and the gacha sheet parser on generated feeds held in memory. A cell function
 * is turned into feed JSON, a fake HTTP client serves that text, and the parser reads it through a
 * SheetFeed tied to the same client. A timed pass thus covers fetching from the fake client as
 * well as parsing, but no network. Feeds are built before the loops, and the row or column count
 * comes from the benchmark's argument.
 */
#include <benchmark/benchmark.h>

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

#include "framework_extras/parsers/GachaParser.h"
#include "framework_extras/parsers/GenericParser.h"
#include "framework_extras/parsers/SheetFeed.h"
#include "platform/http/FakeHttpClient.h"

namespace {

using Json = nlohmann::ordered_json;
using framework_extras::parsers::SheetFeed;

constexpr const char* kBase = "https://sheets.bench";

// A list feed of `rows` rows, each with the same `columns` cells (as the service writes them, "gsx$" and
// "$t"); `cell(row, column)` gives the column name and the cell text.
template <class Cell>
std::string Feed(int rows, int columns, Cell cell) {
    Json entries = Json::array();
    for (int r = 0; r < rows; ++r) {
        Json entry = Json::object();
        for (int c = 0; c < columns; ++c) {
            const auto [name, text] = cell(r, c);
            // Appends straight to the ordered object's underlying vector. The usual insertion
            // searches the existing keys first, which would make a row of 100,000 columns
            // quadratic. Nothing checks for duplicates here, so the cell function must give each
            // column of a row its own name.
            entry.get_ref<Json::object_t&>().emplace_back("gsx$" + name, Json{{"$t", text}});
        }
        entries.push_back(std::move(entry));
    }
    // A braced pair that starts with a string becomes an object member, so the result is
    // {"feed":{"entry":[...]}}; zero rows give an empty array.
    return Json{{"feed", {{"entry", std::move(entries)}}}}.dump();
}

// Every sheet address answered at once with its body.
struct Sheets {
    // The responder captures this, so the object must stay where it was built: a copy or move
    // would leave the lambda pointing at the old one. The benchmarks keep it as a local for their
    // whole run.
    explicit Sheets(std::map<int, std::string> bodies) : bodies_(std::move(bodies)) {
        http.SetResponder(
            [this](const platform::HttpRequest& request) -> std::optional<platform::HttpResponse> {
                for (const auto& [number, body] : bodies_) {
                    // Compares with the address the feed itself builds, so the fake does not
                    // repeat the address format. A sheet number not in the map falls through to
                    // the 404.
                    if (request.url == feed.SheetAddress("bench", number))
                        return platform::HttpResponse{false, 200, body, ""};
                }
                return platform::HttpResponse{false, 404, "", ""};
            });
    }
    std::map<int, std::string> bodies_;
    // Must stay declared before feed, whose initialiser uses it; members are built in declaration
    // order.
    platform::FakeHttpClient http;
    SheetFeed feed{http, framework_extras::parsers::SheetFeedSettings{kBase, 0.1f, 1.0f}, [](float) {}};
};

// Row 250 reads "row250", "50", "1.5", "no", "a, b, c", then plain text. Columns from 5 on carry
// their number in the name, which keeps the names unique.
std::pair<std::string, std::string> TypedCell(int row, int column) {
    switch (column) {
        case 0:
            return {"key-id", "row" + std::to_string(row)};
        case 1:
            return {"int-level", std::to_string(row % 100)};
        case 2:
            return {"float-speed", "1.5"};
        case 3:
            return {"bool-enabled", row % 2 ? "true" : "no"};
        case 4:
            return {"list-tags", "a, b, c"};
        default:
            return {"name" + std::to_string(column), "text"};
    }
}

// A tall sheet of eight typed columns; 50k and 200k rows show that the time grows with the rows.
void BM_GenericParserTallSheet(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    Sheets sheets({{1, Feed(rows, 8, TypedCell)}});
    for (auto _ : state) {
        const Json parsed =
            framework_extras::parsers::GenericParser::ParseSheetToObject(sheets.feed, "bench", 1);
        benchmark::DoNotOptimize(parsed.size());
    }
    // Items are rows here, so equal rates at both sizes mean that time grows in line with the
    // rows.
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_GenericParserTallSheet)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(1);

// A wide sheet: two rows of 100k plain columns.
void BM_GenericParserWideSheet(benchmark::State& state) {
    const int columns = static_cast<int>(state.range(0));
    Sheets sheets({{1, Feed(2, columns, [](int row, int column) {
                        return std::pair{"c" + std::to_string(column), "r" + std::to_string(row)};
                    })}});
    for (auto _ : state) {
        const Json parsed =
            framework_extras::parsers::GenericParser::ParseSheetToObject(sheets.feed, "bench", 1);
        benchmark::DoNotOptimize(parsed.size());
    }
    // Items are cells here, not rows: two rows of 100,000 columns count as 200,000.
    state.SetItemsProcessed(state.iterations() * columns * 2);
}
BENCHMARK(BM_GenericParserWideSheet)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

// A gacha workbook of n chests over 1000 gachas, and a category sheet of n prizes in 1000 categories.
void BM_GachaParserTallWorkbook(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const auto chest = [](int row, int column) -> std::pair<std::string, std::string> {
        switch (column) {
            case 0:
                // Chests of one wheel lie 1,000 rows apart, so the parser meets them scattered. At
                // 50,000 rows each wheel has 50 chests, at 200,000 it has 200; row 2345 is
                // chest2345 of wheel345.
                return {"roulettename", "wheel" + std::to_string(row % 1000)};
            case 1:
                return {"name", "chest" + std::to_string(row)};
            case 2:
                return {"weight", "10"};
            case 3:
                return {"forcetotal", "0"};
            case 4:
                return {"prize1", "gold"};
            case 5:
                return {"qty1", "5"};
            default:
                // Reached for column 6 alone, as the feed asks for 7 columns. This second prize
                // has no quantity column beside it.
                return {"prize2", "empty"};
        }
    };
    const auto category = [](int row, int column) -> std::pair<std::string, std::string> {
        if (column == 0) return {"category", "cat" + std::to_string(row % 1000)};
        return {column == 1 ? "type" : "json", "x"};
    };
    Sheets sheets({{1, Feed(rows, 7, chest)}, {2, Feed(rows, 3, category)}});
    for (auto _ : state) {
        const std::string document =
            framework_extras::parsers::GachaParser::ParseExcelToJsonString(sheets.feed, "bench");
        benchmark::DoNotOptimize(document.size());
    }
    // Both sheets have this many rows, hence the factor 2.
    state.SetItemsProcessed(state.iterations() * rows * 2);
}
BENCHMARK(BM_GachaParserTallWorkbook)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
