#pragma once

namespace platform {

// Hears the application's lifecycle. Components get the same calls through their own virtuals; other
// objects register with Engine::AddApplicationListener.
class IApplicationListener {
  public:
    virtual ~IApplicationListener() = default;
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}
};

}  // namespace platform
