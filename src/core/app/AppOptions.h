#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/frontend/FrontEndMode.h"

namespace core::app {

// The command line of `salon`.
struct AppOptions {
    std::optional<double> seconds;  // --seconds N: stop after N seconds of running
    std::filesystem::path dataDir;  // --data-dir DIR: the persistent data folder
    bool taskLogs = false;          // --task-logs: turn the task runner's log lines on
    // --server URL: the base address of a running game server (ending in "/"); none: the game starts its
    // own local server.
    std::optional<std::string> server;
    // --auto-enter / --no-auto-enter: press the splash screen's enter button once it is shown (no
    // player sits at a headless run, so on by default).
    bool autoEnter = true;
    bool autoEnterGiven = false;  // either was on the command line
    // --headless / --window: draw nothing, or insist on a window; neither: a window when a display is there.
    platform::FrontEndMode frontEnd = platform::FrontEndMode::Auto;
    // --demo NAME (one of kDemoNames): run that developer demo scene instead of the game.
    std::optional<std::string> demo;
    bool help = false;
};

// The names --demo takes.
inline constexpr const char* kDemoNames[] = {"fsm", "walk"};

// Reads the arguments (without the program name). On a bad command line, answers none and sets `error`.
std::optional<AppOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);

// $XDG_DATA_HOME/salon, else $HOME/.local/share/salon, else ./salon-data.
std::filesystem::path DefaultDataDir();

const char* Usage();

}  // namespace core::app
