#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/BuildFlags.h"
#include "platform/engine/IApplicationListener.h"

namespace platform {

class DiContainer;
class IPreferences;
class World;

// The application around the frame loop: pause, focus and quit, what kind of build runs, the frame rate it
// paces to, the persistent data folder and the device's preferences store.
class ApplicationState {
  public:
    explicit ApplicationState(World& world);
    ApplicationState(const ApplicationState&) = delete;
    ApplicationState& operator=(const ApplicationState&) = delete;

    BuildFlags& build() { return build_; }
    const BuildFlags& build() const { return build_; }
    // The frame rate the game asks for (-1: none). The front end paces the frames: headless at a fixed rate,
    // a window to its display.
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

    // Each call notifies the running components (in their update order), then the listeners.
    // Pause and focus notify only on a change of the flag.
    void SetPaused(bool paused);
    bool isPaused() const { return paused_; }
    void SetFocus(bool focused);
    bool isFocused() const { return focused_; }
    // Notifies once; the application ends its loop when isQuitting reads true.
    void Quit();
    bool isQuitting() const { return quitting_; }
    void AddApplicationListener(std::weak_ptr<IApplicationListener> listener);
    void RemoveApplicationListener(const IApplicationListener* listener);

    // The persistent data folder, where saves and preferences live; empty until the application sets it.
    const std::filesystem::path& persistentDataPath() const { return persistentDataPath_; }
    void SetPersistentDataPath(std::filesystem::path path) { persistentDataPath_ = std::move(path); }
    // The device's preferences store, bound as IPreferences into the application container when that is
    // built. In memory unless the application gives a persistent one before loading the first scene.
    const std::shared_ptr<IPreferences>& preferences() const { return preferences_; }
    void SetPreferences(std::shared_ptr<IPreferences> preferences);
    // Binds the store into a new application container; later replacements no longer reach it.
    void BindInto(DiContainer& applicationContainer);

    // Opens an address in the device's browser or store. There is no browser here: the address is
    // logged ("#Application# Opening address <url>") and kept, in call order.
    void OpenURL(const std::string& url);
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

  private:
    template <typename F>
    void Notify(const char* callback, F&& notify);

    World& world_;
    BuildFlags build_;
    int targetFrameRate_ = -1;
    bool paused_ = false;
    bool focused_ = true;
    bool quitting_ = false;
    bool preferencesBound_ = false;
    std::vector<std::weak_ptr<IApplicationListener>> listeners_;
    std::filesystem::path persistentDataPath_;
    std::shared_ptr<IPreferences> preferences_;
    std::vector<std::string> openedUrls_;
};

}  // namespace platform
