#pragma once

#include <functional>

namespace salon::ui::framework {

// The full-screen panel that fades in over the game to hide it and out to reveal it; the cut-scenes cut
// between shots with it. Durations are in seconds; the callbacks run once the fade has ended and may be
// empty.
class ICoverService {
  public:
    virtual ~ICoverService() = default;
    virtual void ShowBlackCover(float duration, std::function<void()> onFinished) = 0;
    virtual void ShowWhiteCover(float duration, std::function<void()> onFinished) = 0;
    virtual void HideCover(float duration, std::function<void()> onFinished) = 0;
};

}  // namespace salon::ui::framework
