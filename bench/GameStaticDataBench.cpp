// Reading a large static game-data document into the model, side by side with a bare parse of the same
// text: the model's read should stay within twice the bare parse.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <typeindex>

#include "core/json/JsonSystem.h"
#include "data/gamedata/GameDataTarget.h"
#include "data/gamedata/TemplateGameStaticModel.h"
#include "data/server/CallSecuritySigner.h"
#include "platform/log/Log.h"
#include "platform/prefs/MemoryPreferences.h"

namespace {

// Describe takes any visitor and shows it no member, so an Unclaimed has no fields to be filled
// from JSON.
struct Unclaimed {
    virtual ~Unclaimed() = default;
    template <class V>
    void Describe(V&) {}
};
// JsonSystem is built with a creation converter, and this is the smallest one that will do. Create
// looks at neither the requested type nor the JSON and returns a new empty object on each call.
class UnclaimedCreator : public core::json::IJsonCreationConverter<Unclaimed> {
  public:
    std::shared_ptr<Unclaimed> Create(std::type_index, const core::json::Json&) override {
        return std::make_shared<Unclaimed>();
    }
};

// Joins prefix and number with an underscore: Id("pack", 7) gives "pack_7". Rows use the same call
// for their key and their "id" value, so the two agree.
std::string Id(const char* prefix, int i) { return std::string(prefix) + "_" + std::to_string(i); }

// About 2 MB over the tables, thousands of rows in all.
std::string LargeDocument() {
    using core::json::Json;
    Json tables = Json::object();
    // Each table is filled through a reference into `tables` and is complete before the next key
    // is added. Keep that order: Json stores members in insertion order, and adding a key may move
    // the earlier ones, leaving an old reference dangling.
    Json& inApps = tables["inApps"] = Json::object();
    for (int i = 0; i < 2000; ++i) {
        // A braced list becomes an object only when every element is a pair starting with a
        // string; otherwise it becomes an array. So the row is an object, while {"money"} is an
        // array of one. Row 3 gets amount1 103, amount2 3000 and show_in_shop false.
        inApps[Id("pack", i)] = {{"id", Id("pack", i)},        {"pseudoprice", i % 50},
                                 {"code", Id("CODE", i)},      {"sku", "salon.pack." + std::to_string(i)},
                                 {"resource1", "gems"},        {"amount1", 100 + i},
                                 {"resource2", "money"},       {"amount2", 1000 * i},
                                 {"resource3", "-"},           {"amount3", 0},
                                 {"gacha", nullptr},           {"event_name", "buy"},
                                 {"show_in_shop", i % 2 == 0}, {"fill_warehouses", {"money"}}};
    }
    Json& resources = tables["resources"] = Json::object();
    for (int i = 0; i < 500; ++i) {
        // Just one of the 500 rows, res_250, is premium. The two conversion arrays have four
        // entries each; keep their lengths equal when changing them.
        resources[Id("res", i)] = {{"id", Id("res", i)},
                                   {"resource", Id("Resource", i)},
                                   {"initial", i},
                                   {"premium", i == 250},
                                   {"premium_conversion_range", {1, 10, 100, 1000}},
                                   {"premium_conversion_value", {1, 5, 40, 300}},
                                   {"icon", Id("icon", i)}};
    }
    Json& items = tables["items"] = Json::object();
    for (int i = 0; i < 2500; ++i) {
        items[Id("item", i)] = {{"id", Id("item", i)},
                                {"type", "ITEM"},
                                {"is_stackable", true},
                                {"stack_size", 99},
                                {"categories", {"WEAPON", "ONE_HAND"}},
                                {"definition_key", Id("ITEM_DEF", i)},
                                {"stats_modified", {"ATTACK", "DEFENSE"}},
                                {"stats_modified_values", {"+5", "+2"}},
                                {"crafting_cost", i},
                                {"sell_price", {i, i * 2}}};
    }
    Json& buildings = tables["buildings"] = Json::object();
    for (int i = 0; i < 800; ++i) {
        // The four build and production arrays have four entries each.
        buildings[Id("building", i)] = {{"id", Id("building", i)},
                                        {"name", Id("Building", i)},
                                        {"width", 2},
                                        {"height", 3},
                                        {"build_resource_1", {"wood", "wood", "stone", "stone"}},
                                        {"build_cost_1", {10, 20, 40, 80}},
                                        {"build_duration", {0, 60, 120, 240}},
                                        {"resource_production", {1, 2, 3, 4}},
                                        {"boost_factor", 1.5}};
    }
    Json& quests = tables["quests"] = Json::object();
    for (int i = 0; i < 2500; ++i) {
        quests[Id("quest", i)] = {{"id", Id("quest", i)},
                                  {"resolved_at_server", false},
                                  {"description", Id("QUEST_DESC", i)},
                                  {"reward_resource", {"money", "gems"}},
                                  {"reward_amount", {100 * i, 5}},
                                  {"goal_check", {"CLIENTS_SERVED"}},
                                  {"goal_context", {"GLOBAL"}},
                                  {"goal_parameter", {""}},
                                  {"goal_value", {10 + i}},
                                  {"reward_gacha", "none"},
                                  {"xp", 10}};
    }
    Json& characters = tables["characters"] = Json::object();
    for (int i = 0; i < 1500; ++i) {
        // Rarity cycles through 0 to 4, so char_7 gets 2.
        characters[Id("char", i)] = {{"id", Id("char", i)},
                                     {"name", Id("Character", i)},
                                     {"rarity", i % 5},
                                     {"max_level", 30},
                                     {"experience_required", {10, 20, 40, 80, 160}},
                                     {"hp", {10, 100}}};
    }
    // The outer "config" is the table and the inner one its single row, which keeps the
    // table-of-rows shape used above.
    tables["config"] = {{"config", {{"video_ads_enabled", true}, {"max_daily_video_ads", 10}}}};
    // The tables go under "gameData", also the name of the member through which GameDataDocument
    // holds the model. dump() without an indent writes compact text, so the byte count holds no
    // layout whitespace.
    return Json{{"gameData", tables}}.dump();
}

const std::string& Document() {
    // Built on the first call and kept for the life of the process. Callers get a reference, so
    // all three benchmarks parse the same bytes without copying them.
    static const std::string text = LargeDocument();
    return text;
}

void BM_BareJsonParse(benchmark::State& state) {
    for (auto _ : state) {
        // nlohmann::json sorts object members by key, unlike the order-keeping Json. The value is
        // destroyed at the end of each pass, so its release is timed too.
        auto parsed = nlohmann::json::parse(Document());
        benchmark::DoNotOptimize(parsed);
    }
    // The total over all iterations, from which the library derives bytes per second; the "bytes"
    // counter below is the size of one document.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(Document().size()));
    state.counters["bytes"] = static_cast<double>(Document().size());
}
BENCHMARK(BM_BareJsonParse)->Unit(benchmark::kMillisecond);

// The document model the JSON service reads into (member order kept), for where the read's time goes.
void BM_ServiceDocumentParse(benchmark::State& state) {
    for (auto _ : state) {
        auto parsed = core::json::Json::parse(Document());
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(Document().size()));
}
BENCHMARK(BM_ServiceDocumentParse)->Unit(benchmark::kMillisecond);

// Only Set is timed. Each pass gets a new model, signer and preferences, so nothing read in one
// pass is there in the next; the JsonSystem is shared by all passes.
void BM_ReadIntoStaticModel(benchmark::State& state) {
    const auto json = std::make_shared<core::json::JsonSystem>(std::make_shared<UnclaimedCreator>());
    for (auto _ : state) {
        state.PauseTiming();
        auto model = std::make_shared<data::gamedata::TemplateGameStaticModel>();
        model->UseServices({json, nullptr, std::make_shared<data::server::CallSecuritySigner>(), nullptr,
                            std::make_shared<platform::MemoryPreferences>()});
        data::gamedata::GameDataDocument<data::gamedata::TemplateGameStaticModel> document{model};
        data::gamedata::GameDataTarget target(document);
        state.ResumeTiming();
        if (!model->Set(target, Document())) state.SkipWithError("the document did not read");
        benchmark::DoNotOptimize(model);
        state.PauseTiming();
        // The local pointer and the document each own the model. Both must let go while the timer
        // is paused, or the tables would be freed at the end of the pass, on the clock.
        model.reset();  // freeing the tables is not part of the read
        document.gameData.reset();
        // The timer has to be running again here, because the next pass starts by pausing it.
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(Document().size()));
}
BENCHMARK(BM_ReadIntoStaticModel)->Unit(benchmark::kMillisecond);

}  // namespace
