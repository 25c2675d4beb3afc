// Bounded load on the local game server over loopback: 32 concurrent clients, each registering and then
// saving 200 times through the signed protocol. Reports requests per second and latency percentiles,
// and fails unless every user's last save reads back byte-exact from both "Save/LoadData" and the bucket.

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "core/json/Json.h"
#include "platform/crypto/Digest.h"
#include "server/LocalGameServer.h"

namespace {

using core::json::Json;
using Clock = std::chrono::steady_clock;

// Also the server's thread count. With one registration and 200 saves per client, a full run times
// 32 * 201 = 6,432 requests.
constexpr int kClients = 32;
constexpr int kSavesPerClient = 200;
constexpr std::size_t kBodyBytes = 4096;  // about a compressed mid-game save in Base64
// Goes both into the server's settings and into the digest that Post sends, so the two sides sign
// with the same key.
constexpr const char* kKey = "bench-signing-key";

// One client's results. Its own thread alone writes them, and the main thread reads them after the
// join, so no lock is needed.
struct Client {
    std::string id;
    std::string session;
    std::string lastBody;
    std::vector<double> latenciesMs;
    // Turns false at the first bad reply and stays so; later rounds still run.
    bool ok = true;
    std::string failure;  // the first, for the report
};

// A save body unique to the client and round, in the Base64 alphabet like the client's compressed saves.
std::string Body(int client, int round) {
    static constexpr std::string_view kAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string body(kBodyBytes, 'A');
    // The seed depends on client and round, so the read-back can tell the last save from earlier
    // ones. Client 1, round 2 starts from 7919 + 209458 + 1 = 217378.
    std::uint32_t state = static_cast<std::uint32_t>(client * 7919 + round * 104729 + 1);
    for (char& c : body) {
        state = state * 1664525u + 1013904223u;
        // Takes the top byte of the state. The alphabet has 64 characters and 256 is a multiple of
        // 64, so the remainder favours none: a byte of 65 gives index 1, 'B'.
        c = kAlphabet[(state >> 24) % kAlphabet.size()];
    }
    return body;
}

// Signs and posts one request. A transport failure returns null and an unparsable body a discarded
// value; neither is an object, so callers test is_object before they read a field. Both pointers
// may be null when the caller does not want that result.
Json Post(httplib::Client& http, const std::string& route, const Json& parameters,
          std::vector<double>* latencies, std::string* failure = nullptr) {
    // Dumped once, because the digest must cover exactly the text that is sent.
    const std::string data = parameters.dump();
    const httplib::Params form = {{"data", data}, {"data2", platform::Digest::Md5Hex(data + kKey)}};
    const auto start = Clock::now();
    const auto result = http.Post(("/index.php/" + route).c_str(), form);
    // Recorded before the result is checked, so failed requests count too. Dumping, signing and
    // parsing the reply lie outside the measured span.
    if (latencies)
        latencies->push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    if (!result) {
        if (failure && failure->empty()) *failure = route + ": " + httplib::to_string(result.error());
        return nullptr;
    }
    // The false turns parse exceptions off; one escaping a client thread would end the process.
    Json reply = Json::parse(result->body, nullptr, false);
    if (failure && failure->empty() && (!reply.is_object() || reply.value("result", 0) != 1)) {
        *failure = route + " answered " + result->body.substr(0, 200);
    }
    return reply;
}

void RunClient(int port, int index, Client& client) {
    // One HTTP client per thread, with its connection kept open, so the saves do not each pay for
    // a new connection.
    httplib::Client http("127.0.0.1", port);
    http.set_keep_alive(true);
    http.set_tcp_nodelay(true);
    const Json registered =
        Post(http, "User/Register", Json{{"device", "bench"}}, &client.latenciesMs, &client.failure);
    // Without a session there is nothing to save under, so the client stops here.
    if (!registered.is_object() || registered.value("result", 0) != 1) {
        client.ok = false;
        return;
    }
    client.id = registered["player"]["id_user"].get<std::string>();
    client.session = registered["session"].get<std::string>();
    for (int round = 0; round < kSavesPerClient; ++round) {
        // Set before the request, so after the loop it holds the body of round 199, the one
        // ReadsBack compares.
        client.lastBody = Body(index, round);
        const Json saved = Post(http, "Save/SaveData",
                                Json{{"session", client.session},
                                     {"data_time", std::to_string(1'700'000'000 + round)},
                                     {"data_name", "Save"},
                                     {"body", client.lastBody}},
                                &client.latenciesMs, &client.failure);
        if (!saved.is_object() || saved.value("result", 0) != 1) client.ok = false;
    }
}

// The last save of a client, read back both ways.
bool ReadsBack(int port, const Client& client) {
    httplib::Client http("127.0.0.1", port);
    // Passes no latency list: read-backs are a check and stay out of the percentiles.
    const Json loaded =
        Post(http, "Save/LoadData", Json{{"session", client.session}, {"data_name", "Save"}}, nullptr);
    if (!loaded.is_object() || loaded.value("body", std::string()) != client.lastBody) return false;
    const std::string s = client.id.substr(5);  // past the entry point "index"
    // The folders are growing prefixes of the id's remainder. An id of "indexabcd12" gives
    // a/ab/abc/abcd/indexabcd12/Save.
    const std::string path = "/bucket/index/user_data/" + s.substr(0, 1) + "/" + s.substr(0, 2) + "/" +
                             s.substr(0, 3) + "/" + s.substr(0, 4) + "/" + client.id + "/Save";
    const auto copy = http.Get(path.c_str());
    return copy && copy->status == 200 && copy->body == client.lastBody;
}

void BM_ServerRegisterAndSave(benchmark::State& state) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("salon-server-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    server::ServerOptions options;
    options.settings.signingKey = kKey;
    options.settings.gameDataBundleName = "salon_gamedata_1";
    options.settings.gameDataFile = SALON_ASSETS_DIR "/local_server/gamedata/salon_gamedata_1.json";
    options.dataDir = folder;
    options.threads = kClients;  // one per kept-alive connection
    server::LocalGameServer gameServer(std::move(options));
    if (!gameServer.Start()) {
        state.SkipWithError(gameServer.Error().c_str());
        return;
    }

    std::vector<double> latencies;
    double seconds = 0;
    bool allOk = true;
    std::string failure;
    for (auto _ : state) {
        // Sized in full before the threads start, so the references they hold stay valid.
        std::vector<Client> clients(kClients);
        std::vector<std::thread> threads;
        const auto start = Clock::now();
        for (int i = 0; i < kClients; ++i)
            threads.emplace_back(RunClient, gameServer.Port(), i, std::ref(clients[i]));
        for (auto& thread : threads) thread.join();
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
        // Covers the load from first thread to last join, without the read-backs below.
        state.SetIterationTime(seconds);
        for (const auto& client : clients) {
            // A client that failed is not read back, since it may have no id or session.
            const bool readsBack = client.ok && ReadsBack(gameServer.Port(), client);
            if (!readsBack && failure.empty())
                failure = client.ok ? "a last save did not read back" : client.failure;
            allOk = allOk && readsBack;
            latencies.insert(latencies.end(), client.latenciesMs.begin(), client.latenciesMs.end());
        }
    }
    gameServer.Stop();
    std::filesystem::remove_all(folder);
    // Checked after the server is stopped and the folder removed, so a failed run cleans up as
    // well.
    if (!allOk) {
        state.SkipWithError(failure.c_str());
        return;
    }
    std::sort(latencies.begin(), latencies.end());
    const auto percentile = [&](double p) {
        // Indexes the sorted list: with 6,432 entries p50 is entry 3216 and p99 entry 6367. The
        // min keeps p = 1 in range. The list must not be empty, or size() - 1 would wrap.
        return latencies[std::min(latencies.size() - 1, static_cast<std::size_t>(p * latencies.size()))];
    };
    state.counters["requests"] = static_cast<double>(latencies.size());
    state.counters["req_per_s"] = static_cast<double>(latencies.size()) / seconds;
    state.counters["p50_ms"] = percentile(0.50);
    state.counters["p99_ms"] = percentile(0.99);
    state.counters["max_ms"] = latencies.back();
}

}  // namespace

// Latencies gather over all iterations while seconds keeps the last one's time, so req_per_s
// relies on there being a single iteration.
BENCHMARK(BM_ServerRegisterAndSave)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
