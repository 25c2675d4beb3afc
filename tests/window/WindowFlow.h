#pragma once

// A scripted flow through a game in the window, one step per presented frame: waits on the game, clicks at
// screen points through the desktop's pointer (moved, pressed and released on three frames), long presses,
// and pictures of the window written to the artefacts folder. A step that cannot go on ends the flow there.

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "DesktopInput.h"
#include "platform/engine/Screen.h"
#include "platform/values/Vector.h"
#include "platform/window/WindowFrontEnd.h"

namespace windowtest {

class WindowFlow {
  public:
    // A screen point (pixels from the lower left), read on the frame the pointer moves there.
    using Point = std::function<platform::Vector2()>;

    WindowFlow(platform::window::WindowFrontEnd& window, const DesktopInput& desktop,
               const platform::Screen& screen)
        : window_(window),
          desktop_(desktop),
          screen_(screen),
          artefacts_(std::filesystem::current_path() / "artefacts") {
        std::filesystem::create_directories(artefacts_);
    }

    // Waits until `ready` is true; it runs on every frame until then and may act.
    WindowFlow& Until(std::function<bool()> ready) {
        steps_.push_back(std::move(ready));
        return *this;
    }
    WindowFlow& Do(std::function<void()> act) {
        return Until([act = std::move(act)] {
            act();
            return true;
        });
    }
    WindowFlow& Click(Point at) {
        Until([this, at = std::move(at)] { return Sent(MoveTo(at())); });
        Until([this] { return Sent(desktop_.PressButton()); });
        return Until([this] { return Sent(desktop_.ReleaseButton()); });
    }
    // A press held until `done` (at most `frames` frames), then released.
    WindowFlow& Hold(Point at, std::function<bool()> done, int frames) {
        Until([this, at = std::move(at)] { return Sent(MoveTo(at())); });
        Until([this] { return Sent(desktop_.PressButton()); });
        Until([done = std::move(done), frames, held = 0]() mutable { return done() || ++held >= frames; });
        return Until([this] { return Sent(desktop_.ReleaseButton()); });
    }
    // `frames` frames.
    WindowFlow& Wait(int frames) {
        return Until([frames, waited = 0]() mutable { return ++waited >= frames; });
    }
    // Clicks at the point every `every` frames (at least 3) until `done`, checked between clicks: a click
    // under way is released first. Without `at`, it clicks where the pointer stands; with `clickable`, a
    // click starts only while it holds.
    WindowFlow& ClickUntil(Point at, std::function<bool()> done, int every = 12,
                           std::function<bool()> clickable = {}) {
        return Until([this, at = std::move(at), done = std::move(done), every,
                      clickable = std::move(clickable), frame = 0]() mutable {
            const int phase = frame % every;
            if (phase == 0 && done()) return true;
            if (phase == 0 && clickable && !clickable()) return false;
            ++frame;
            if (phase == 0 && at) Sent(MoveTo(at()));
            if (phase == 1) Sent(desktop_.PressButton());
            if (phase == 2) Sent(desktop_.ReleaseButton());
            return false;
        });
    }
    // A picture of the next frame, as "artefacts/<file>".
    WindowFlow& Capture(std::string file) {
        Do([this] { window_.CaptureNextFrame(); });
        return Do([this, file = std::move(file)] {
            pictures_ = window_.SaveCapture((artefacts_ / file).c_str()) && pictures_;
        });
    }
    // Ends the flow on this step.
    void Abort(std::string why) { failure_ = std::move(why); }

    // The frame hook's work: the current step; true once the flow has ended.
    bool Frame() {
        if (!failure_.empty() || step_ >= steps_.size()) return true;
        if (steps_[step_]() && failure_.empty()) ++step_;
        return !failure_.empty() || step_ >= steps_.size();
    }

    [[nodiscard]] bool Finished() const { return failure_.empty() && step_ == steps_.size(); }
    // Where it stands, for a failure message.
    [[nodiscard]] std::string Where() const {
        return "step " + std::to_string(step_) + " of " + std::to_string(steps_.size()) +
               (failure_.empty() ? "" : ": " + failure_);
    }
    [[nodiscard]] bool InputSent() const { return inputSent_; }
    [[nodiscard]] bool Pictures() const { return pictures_; }
    [[nodiscard]] const std::filesystem::path& Artefacts() const { return artefacts_; }

  private:
    // xdotool waits for the pointer's motion, which a move to where it already is never makes: a point that
    // close to the last one is nudged aside.
    bool MoveTo(platform::Vector2 point) {
        if (moved_ && std::abs(point.x - last_.x) < kNudge && std::abs(point.y - last_.y) < kNudge) {
            nudge_ = -nudge_;
            point.x = last_.x + nudge_;
        }
        moved_ = true;
        last_ = point;
        return desktop_.MovePointerToScreenPoint(point.x, point.y, screen_.width, screen_.height);
    }
    bool Sent(bool sent) {
        inputSent_ = sent && inputSent_;
        return true;
    }

    platform::window::WindowFrontEnd& window_;
    const DesktopInput& desktop_;
    const platform::Screen& screen_;
    std::filesystem::path artefacts_;
    std::vector<std::function<bool()>> steps_;
    std::size_t step_ = 0;
    std::string failure_;
    bool inputSent_ = true;
    bool pictures_ = true;
    static constexpr float kNudge = 4;  // screen pixels: at least one window point at half size
    bool moved_ = false;
    platform::Vector2 last_{};
    float nudge_ = kNudge;
};

}  // namespace windowtest
