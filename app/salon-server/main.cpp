// The local game server as a program: serves 127.0.0.1 until interrupted.
//   salon-server [--port N] [--data-dir DIR] [--settings FILE]

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "server/LocalGameServer.h"
#include "server/settings/ServerSettings.h"

namespace {

// Joined by literal concatenation at compile time, so SALON_ASSETS_DIR has to expand to a string
// literal.
constexpr const char* kDefaultSettings = SALON_ASSETS_DIR "/local_server/ServerSettings.json";

int Usage(std::string_view problem) {
    std::cerr << "salon-server: " << problem << "\n"
              << "usage: salon-server [--port N] [--data-dir DIR] [--settings FILE]\n"
              << "  --port N         port on 127.0.0.1 (0, the default, picks a free one)\n"
              << "  --data-dir DIR   folder of the server's database (default: server-data)\n"
              << "  --settings FILE  the server's settings file (default: the packaged one)\n";
    return 2;
}

// Accepts plain digits only, so a sign, a space or an empty text fails. The limit of five
// characters keeps value at 99999 or below, clear of int overflow: "70000" passes the loop and is
// refused by the range check, while "00080" gives 80. port changes only on success.
bool ParsePort(std::string_view text, int& port) {
    if (text.empty() || text.size() > 5) return false;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    if (value > 65535) return false;
    port = value;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int port = 0;
    std::string dataDir = "server-data";
    std::string settingsFile = kDefaultSettings;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // An option in last place has no value, so it falls through to the final branch and is
        // reported as incomplete.
        const bool hasValue = i + 1 < argc;
        if (arg == "--port" && hasValue) {
            if (!ParsePort(argv[++i], port)) return Usage("--port takes a number from 0 to 65535");
        } else if (arg == "--data-dir" && hasValue) {
            dataDir = argv[++i];
        } else if (arg == "--settings" && hasValue) {
            settingsFile = argv[++i];
        } else {
            return Usage("unknown or incomplete option " + std::string(arg));
        }
    }

    std::string error;
    auto settings = server::ServerSettings::Load(settingsFile, error);
    if (!settings) {
        std::cerr << "salon-server: " << error << "\n";
        return 1;
    }

    // Blocked before the server's threads exist, so only sigwait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads inherit the mask of the thread that creates them. A signal that arrives while the
    // server is starting stays pending, and sigwait then returns at once.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    server::ServerOptions options;
    options.settings = std::move(*settings);
    options.dataDir = dataDir;
    options.port = port;
    options.log = [](std::string_view line) { std::cout << line << '\n' << std::flush; };
    server::LocalGameServer gameServer(std::move(options));
    if (!gameServer.Start()) {
        std::cerr << "salon-server: " << gameServer.Error() << "\n";
        return 1;
    }
    // Printed only after Start, because with port 0 the number is not known before.
    std::cout << "port " << gameServer.Port() << '\n' << std::flush;

    int received = 0;
    // Stop then runs as ordinary code on the main thread, not inside a signal handler, where few
    // calls are allowed.
    sigwait(&stopSignals, &received);
    gameServer.Stop();
    return 0;
}
