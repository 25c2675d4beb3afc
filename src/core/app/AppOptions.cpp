/*
 * Turns the command line into an AppOptions value. ParseOptions starts from the defaults, with the
 * data folder taken from DefaultDataDir, and walks the arguments once from left to right, so the
 * last of several repeated options wins. The first bad argument ends the walk with a message and
 * no options. Help is only flagged during the walk; Usage supplies the text.
 */
#include "core/app/AppOptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace core::app {

std::filesystem::path DefaultDataDir() {
    // Only an absolute path counts: an unset, empty or relative value falls through to HOME. With
    // /data the result is /data/salon.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        return std::filesystem::path(xdg) / "salon";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "salon";
    }
    // This last resort depends on the folder the program is started from.
    return std::filesystem::current_path() / "salon-data";
}

// The text is a string literal, so the caller must not free it. It is kept by hand, apart from the
// parser's branches.
const char* Usage() {
    return "usage: salon [--seconds N] [--data-dir DIR] [--server URL] [--task-logs] [--no-auto-enter]\n"
           "             [--headless | --window] [--demo fsm|walk]\n"
           "  --seconds N     stop after N seconds of running\n"
           "  --data-dir DIR  persistent data folder (default: $XDG_DATA_HOME/salon or "
           "~/.local/share/salon)\n"
           "  --server URL    play against the game server at URL (default: start a local one)\n"
           "  --task-logs     write the task runner's log lines\n"
           "  --auto-enter    press the splash screen's enter button once it shows (default)\n"
           "  --no-auto-enter wait on the splash screen\n"
           "  --headless      run without a window (the default when there is no display)\n"
           "  --window        play in a window (an error when there is no display)\n"
           "  --demo fsm      run the state-machine demo scene instead of the game (a left click\n"
           "                  recolours and spins the cube)\n"
           "  --demo walk     run the walking demo scene instead of the game (A spawns a walker, D\n"
           "                  removes one, space pauses it, 1 2 3 set its speed)\n";
}

std::optional<AppOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    AppOptions options;
    options.dataDir = DefaultDataDir();
    // The index also moves inside the branches: an option with a value consumes it through ++i, so
    // the value is not read as an option next.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Guards each read of the following argument, which would be out of range for the last
        // one.
        const bool hasValue = i + 1 < args.size();
        if (arg == "--seconds") {
            if (!hasValue) {
                error = "--seconds needs a number of seconds";
                return std::nullopt;
            }
            const std::string& text = args[++i];
            double value = 0;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
            // The number must fill the whole text: "5s" is refused although 5 was read, because
            // end stops at the "s". from_chars also accepts "inf" and "nan", which isfinite turns
            // away. Zero passes.
            if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0) {
                error = "--seconds needs a non-negative number, not \"" + text + "\"";
                return std::nullopt;
            }
            options.seconds = value;
        } else if (arg == "--data-dir") {
            if (!hasValue || args[i + 1].empty()) {
                error = "--data-dir needs a folder";
                return std::nullopt;
            }
            options.dataDir = args[++i];
        } else if (arg == "--server") {
            // A missing value becomes an empty text, which fails the scheme test, so one message
            // covers both cases.
            const std::string url = hasValue ? args[++i] : std::string();
            const bool web = url.starts_with("http://") || url.starts_with("https://");
            const std::size_t hostStart = url.find("//") + 2;
            if (!web || url.size() <= hostStart || url[hostStart] == '/') {
                error = "--server needs an http:// or https:// address, not \"" + url + "\"";
                return std::nullopt;
            }
            // Keeps the promise that the stored address ends in "/", adding one only when it is
            // missing.
            options.server = url.ends_with('/') ? url : url + "/";
        } else if (arg == "--task-logs") {
            options.taskLogs = true;
        } else if (arg == "--auto-enter") {
            options.autoEnter = true;
            // Tells an explicit choice apart from the default, which is also true.
            options.autoEnterGiven = true;
        } else if (arg == "--no-auto-enter") {
            options.autoEnter = false;
            options.autoEnterGiven = true;
        } else if (arg == "--headless") {
            options.frontEnd = platform::FrontEndMode::Headless;
        } else if (arg == "--window") {
            options.frontEnd = platform::FrontEndMode::Window;
        } else if (arg == "--demo") {
            const std::string name = hasValue ? args[++i] : std::string();
            // Compares by content, since name is a std::string. A missing name is empty and
            // matches no entry.
            if (std::ranges::find(kDemoNames, name) == std::end(kDemoNames)) {
                error = "--demo needs fsm or walk, not \"" + name + "\"";
                return std::nullopt;
            }
            options.demo = name;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else {
            error = "unknown option \"" + arg + "\"";
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace core::app
