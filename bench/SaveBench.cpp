/*
 * Measures what saving a large game record costs, as a whole and in parts. One generated record
 * feeds every benchmark here. The first drives the save service, wired in a container with a
 * remote that does nothing and a clock fixed at zero, down to a real file in the temporary folder.
 * The next two compress the record's JSON text, once through the project's wrapper and once
 * through zlib directly, so that their figures can be compared. The last two time serialising and
 * enciphering with file replacement apart, without a container. Inputs are built before the timed
 * loops.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/json/IJsonSystemJson.h"
#include "core/json/JsonSystem.h"
#include "core/text/ZipWrapper.h"
#include "data/account/UserModel.h"
#include "data/save/AESDataEncoder.h"
#include "data/save/GamePersistentModelBase.h"
#include "data/save/GameSaveSerializerService.h"
#include "data/save/IPersistentModelGeneratorService.h"
#include "data/save/ISaveRemoteService.h"
#include "data/save/ISaveTimeReader.h"
#include "data/save/LocalSaveFile.h"
#include "data/save/SaveCoreAdapter.h"
#include "data/save/SaveEncoderSettings.h"
#include "data/save/SaveService.h"
#include "data/save/SaveSettings.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/prefs/MemoryPreferences.h"

// The save of a mature game: a few thousand nested entries, about 300 KB of JSON.
namespace {

// Describe hands each field with its name to whatever visitor it is given. A field added here but
// not to Describe never reaches the visitor, so the measured text would not grow with it.
struct StationSave {
    std::string id;
    int level = 0;
    double progress = 0.0;
    bool unlocked = false;
    std::vector<int> upgrades;
    std::map<std::string, int> stats;
    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("level", level);
        v("progress", progress);
        v("unlocked", unlocked);
        v("upgrades", upgrades);
        v("stats", stats);
    }
};

struct ZoneSave {
    std::string id;
    int tier = 0;
    std::vector<StationSave> stations;
    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("tier", tier);
        v("stations", stations);
    }
};

struct MatureSave : data::save::GamePersistentModelBase {
    std::map<std::string, ZoneSave> zones;
    std::map<std::string, int> employees;
    template <class V>
    void Describe(V& v) {
        // This Describe hides the one in the base class, so the base's fields reach the visitor
        // only through this qualified call.
        GamePersistentModelBase::Describe(v);
        v("zones", zones);
        v("employees", employees);
    }
};

// Builds 60 zones of 40 stations, 2,400 in all, plus 500 employees. Values come from the loop
// indices alone, so every call gives an equal record and the benchmarks work on the same data.
// Zone 2, station 4 gets level (2 * 7 + 4) % 50 = 18, progress 0.4, unlocked true, upgrades 4, 5,
// 6, served 204 and earned 2012.
std::shared_ptr<MatureSave> MakeMatureSave() {
    auto save = std::make_shared<MatureSave>();
    save->timestamp = 1'700'000'000;
    for (int z = 0; z < 60; ++z) {
        ZoneSave zone;
        zone.id = "ZONE_" + std::to_string(z);
        zone.tier = z % 5;
        for (int s = 0; s < 40; ++s) {
            StationSave station;
            station.id = zone.id + "_STATION_" + std::to_string(s);
            station.level = (z * 7 + s) % 50;
            station.progress = (s % 10) / 10.0;
            station.unlocked = (s % 3) != 0;
            station.upgrades = {s, s + 1, s + 2};
            station.stats = {{"served", z * 100 + s}, {"earned", z * 1000 + s * 3}};
            zone.stations.push_back(std::move(station));
        }
        // std::move is only a cast here: the key is copied from zone.id before the move assignment
        // empties the zone.
        save->zones[zone.id] = std::move(zone);
    }
    for (int e = 0; e < 500; ++e) save->employees["EMPLOYEE_" + std::to_string(e)] = e * 13;
    return save;
}

// Hands out the same populated record on each GeneratePersistentModel call, so building it stays
// out of the timings; CreateNewPersistentModel gives a fresh, empty one.
class Generator : public data::save::IPersistentModelGeneratorService<MatureSave> {
  public:
    std::shared_ptr<MatureSave> model = MakeMatureSave();
    std::shared_ptr<MatureSave> GeneratePersistentModel() override { return model; }
    std::shared_ptr<MatureSave> CreateNewPersistentModel() override { return std::make_shared<MatureSave>(); }
};

// Drops every request and calls neither callback, so no remote operation ever completes and no
// network time enters the figures.
class NoRemote : public data::save::ISaveRemoteService {
  public:
    void Save(const std::string&, const std::string&, OnSuccess, OnError) override {}
    void LoadServerCall(const std::string&, OnLoaded, OnError) override {}
    void LoadWebRequest(const std::string&, OnLoaded, OnError) override {}
};

class FixedTime : public data::save::ISaveTimeReader {
  public:
    int GetCurrentTimestamp() const override { return 0; }  // never due for the remote copy
};

std::string MatureSaveText() {
    const core::json::JsonSystem json(nullptr);
    // A failed serialisation becomes an empty string; in the compression benchmarks that would
    // show as a json_KB of 0.
    return json.SerializeObject(*MakeMatureSave()).value_or("");
}

}  // namespace

// Record to renamed file: serialise, encipher, write the temporary file, flush it, rename it over the save.
static void BM_LocalSaveOfAMatureRecord(benchmark::State& state) {
    // Logging is off during the run to keep its cost out of the timings, and goes on again at the
    // end.
    platform::Log::SetEnabled(false);
    // The process id keeps the folders of benchmark processes running side by side apart.
    const auto folder =
        std::filesystem::temp_directory_path() / ("salon-save-bench-" + std::to_string(::getpid()));
    platform::DiContainer c;
    c.Bind<data::save::SaveSettings>().FromInstance(std::make_shared<data::save::SaveSettings>());
    c.Bind<data::save::SaveEncoderSettings>().FromInstance(data::save::SaveEncoderSettings::Load());
    c.Bind<platform::IPreferences>().FromInstance(std::make_shared<platform::MemoryPreferences>());
    c.Bind<data::account::UserModel>().FromInstance(std::make_shared<data::account::UserModel>());
    c.Bind<core::json::IJsonSystem>().FromInstance(std::make_shared<core::json::JsonSystem>(nullptr));
    c.Bind<data::save::ISaveRemoteService>().FromInstance(std::make_shared<NoRemote>());
    c.Bind<data::save::ISaveTimeReader>().FromInstance(std::make_shared<FixedTime>());
    c.Bind<data::save::IPersistentModelGeneratorService<MatureSave>>().FromInstance(
        std::make_shared<Generator>());
    c.Bind<data::save::GameSaveSerializerService<MatureSave>>().AsSingle();
    c.Bind<data::save::SaveCoreAdapter>().AsSingle();
    c.Bind<data::save::SaveService<MatureSave>>()
        .FromMethod([folder](platform::DiContainer& owner) {
            // A factory is used because the constructor takes the target folder; the service's
            // dependencies then come from the container through Inject.
            auto made = std::make_shared<data::save::SaveService<MatureSave>>(folder);
            made->Inject(owner);
            return made;
        })
        .AsSingle();
    c.Finalize();
    const auto service = c.Resolve<data::save::SaveService<MatureSave>>();
    service->Initialize();
    // Wiring and Initialize are done by now, so an iteration is one Save call on the same record.
    for (auto _ : state) service->Save({});
    // Has to come before the folder is removed: this overload of file_size throws if the file does
    // not exist.
    const auto size = std::filesystem::file_size(service->LocalSaveFilePath());
    state.counters["file_KB"] = static_cast<double>(size) / 1024.0;
    // Throughput counts the bytes of the finished file, not of the JSON text it was made from.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(size));
    std::filesystem::remove_all(folder);
    platform::Log::SetEnabled(true);
}
BENCHMARK(BM_LocalSaveOfAMatureRecord)->Unit(benchmark::kMillisecond);

// The remote copy's body: Base64 of raw DEFLATE at level 9.
static void BM_RemoteCopyCompression(benchmark::State& state) {
    const std::string text = MatureSaveText();
    std::size_t out = 0;
    for (auto _ : state) {
        const auto body = core::ZipWrapper::CompressString(text);
        // The size outlives the loop, so the counter below reports the last body.
        out = body.size();
        benchmark::DoNotOptimize(body.data());
    }
    state.counters["json_KB"] = static_cast<double>(text.size()) / 1024.0;
    // Base64 spends 4 characters on 3 bytes, so this runs about a third above the DEFLATE size.
    // The zlib benchmark's out_KB counts binary bytes, so allow for that when comparing the two.
    state.counters["out_KB"] = static_cast<double>(out) / 1024.0;
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_RemoteCopyCompression)->Unit(benchmark::kMillisecond);

// zlib's own level-9 compress2 of the same text: the yardstick of the line above.
static void BM_Zlib_compress2_Level9(benchmark::State& state) {
    const std::string text = MatureSaveText();
    // compressBound gives the worst case for this input length, so the output fits even if the
    // text does not shrink.
    std::vector<Bytef> buffer(compressBound(static_cast<uLong>(text.size())));
    uLongf out = 0;
    for (auto _ : state) {
        // compress2 reads this as the buffer's capacity and overwrites it with the compressed
        // length. Without the reset, the next pass would be told that the buffer is only as large
        // as the last result.
        out = static_cast<uLongf>(buffer.size());
        compress2(buffer.data(), &out, reinterpret_cast<const Bytef*>(text.data()),
                  static_cast<uLong>(text.size()), 9);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["json_KB"] = static_cast<double>(text.size()) / 1024.0;
    state.counters["out_KB"] = static_cast<double>(out) / 1024.0;
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_Zlib_compress2_Level9)->Unit(benchmark::kMillisecond);
// The two parts of the local save above, for where the time goes: the record's text through the JSON
// service, then enciphering it and replacing the file.
static void BM_LocalSavePart_SerialiseThroughTheJsonService(benchmark::State& state) {
    const data::save::GameSaveSerializerService<MatureSave> serializer(
        std::make_shared<core::json::JsonSystem>(nullptr));
    const auto model = MakeMatureSave();
    for (auto _ : state) benchmark::DoNotOptimize(serializer.Serialize(*model));
}
BENCHMARK(BM_LocalSavePart_SerialiseThroughTheJsonService)->Unit(benchmark::kMillisecond);

static void BM_LocalSavePart_EncipherAndReplaceTheFile(benchmark::State& state) {
    const auto text = MatureSaveText();
    const auto key = data::save::SaveEncoderSettings::Load();
    // Key loading and encoder construction stay outside the loop; only EncodeData and the file
    // write are timed.
    const data::save::AESDataEncoder encoder(key->EncodeKey, key->Salt);
    data::save::LocalSaveFile file;
    // The suffix keeps this path apart from the folder of the whole-save benchmark, which carries
    // the same process id.
    const auto path =
        std::filesystem::temp_directory_path() / ("salon-save-bench-" + std::to_string(::getpid()) + ".bin");
    for (auto _ : state) file.Write(path, encoder.EncodeData(text));
    std::filesystem::remove(path);
}
BENCHMARK(BM_LocalSavePart_EncipherAndReplaceTheFile)->Unit(benchmark::kMillisecond);
