#pragma once

// A virtual X display for one test: Xvfb started on a free display number, DISPLAY pointed at it, and
// the server stopped (and DISPLAY restored) when the test ends.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

extern char** environ;

namespace windowtest {

class XvfbDisplay {
  public:
    XvfbDisplay() {
        if (const char* previous = std::getenv("DISPLAY")) previous_ = previous;
        int pipeFds[2];
        if (pipe(pipeFds) != 0) return;
        const std::string fd = std::to_string(pipeFds[1]);
        const char* argv[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen", "0",
                              "1280x1024x24", "-nolisten",  "tcp",      nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(pipeFds[1]);
        if (spawned != 0) {
            pid_ = -1;
            close(pipeFds[0]);
            return;
        }
        // The server writes its display number once it accepts clients.
        std::string number;
        char c = 0;
        while (read(pipeFds[0], &c, 1) == 1 && c != '\n') number += c;
        close(pipeFds[0]);
        if (number.empty()) return;
        display_ = ":" + number;
        setenv("DISPLAY", display_.c_str(), 1);
    }
    ~XvfbDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        if (previous_) {
            setenv("DISPLAY", previous_->c_str(), 1);
        } else {
            unsetenv("DISPLAY");
        }
    }
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    bool started() const { return !display_.empty(); }
    // Whether the Xvfb program is there at all.
    static bool Installed() { return std::system("command -v Xvfb > /dev/null 2>&1") == 0; }

  private:
    pid_t pid_ = -1;
    std::string display_;
    std::optional<std::string> previous_;
};

}  // namespace windowtest
