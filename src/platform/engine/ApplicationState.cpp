/*
 * Keeps the application-wide flags and passes their changes on to running components and weakly
 * held listeners. Pause, focus and quit follow one path: return if nothing changes, store the
 * flag, then notify through one shared template. The preferences store is handed to the
 * application container by a separate binding step, so a replacement has to come before that step
 * to reach the container.
 */
#include "platform/engine/ApplicationState.h"

#include <algorithm>
#include <string>
#include <typeinfo>

#include "platform/di/DiContainer.h"
#include "platform/log/Guarded.h"
#include "platform/log/Log.h"
#include "platform/log/TypeName.h"
#include "platform/objects/World.h"
#include "platform/prefs/MemoryPreferences.h"

namespace platform {

// Starting with a memory store, and refusing null later, keeps the preferences pointer non-null.
ApplicationState::ApplicationState(World& world)
    : world_(world), preferences_(std::make_shared<MemoryPreferences>()) {}

// `notify` takes a component or a listener: both carry the same callbacks.
template <typename F>
void ApplicationState::Notify(const char* callback, F&& notify) {
    world_.ForEachRunningComponent(
        [&](Component& component) { component.CallGuarded(callback, [&] { notify(component); }); });
    // Listeners may add or remove listeners while notified: the call goes to a snapshot.
    const auto snapshot = listeners_;
    // A listener added during this loop first hears the next notification; one removed during it
    // is still called if it is alive.
    for (const auto& weak : snapshot) {
        if (const auto listener = weak.lock()) {
            Guarded([&] { return "Application listener " + TypeName(typeid(*listener)); },
                    [&] { notify(*listener); });
        }
    }
    std::erase_if(listeners_, [](const auto& weak) { return weak.expired(); });
}

void ApplicationState::SetPaused(bool paused) {
    if (paused_ == paused) return;
    // Stored before notifying, so a callback that reads the flag sees the new value and one that
    // sets the same value again returns at once.
    paused_ = paused;
    Notify("OnApplicationPause", [paused](auto& target) { target.OnApplicationPause(paused); });
}

void ApplicationState::SetFocus(bool focused) {
    if (focused_ == focused) return;
    focused_ = focused;
    Notify("OnApplicationFocus", [focused](auto& target) { target.OnApplicationFocus(focused); });
}

void ApplicationState::Quit() {
    if (quitting_) return;
    // Nothing here clears this flag, so a Quit called from within a quit callback, or later,
    // notifies nobody.
    quitting_ = true;
    Notify("OnApplicationQuit", [](auto& target) { target.OnApplicationQuit(); });
}

void ApplicationState::AddApplicationListener(std::weak_ptr<IApplicationListener> listener) {
    listeners_.push_back(std::move(listener));
}

void ApplicationState::RemoveApplicationListener(const IApplicationListener* listener) {
    // Removes every entry for this listener, so one added twice, and therefore notified twice, is
    // gone after one call. Expired entries go too.
    std::erase_if(listeners_, [listener](const std::weak_ptr<IApplicationListener>& weak) {
        const auto locked = weak.lock();
        return !locked || locked.get() == listener;
    });
}

void ApplicationState::SetPreferences(std::shared_ptr<IPreferences> preferences) {
    if (!preferences) {
        Log::Error("Engine: a null preferences store was given; keeping the current one");
        return;
    }
    // Only a warning: the replacement still takes effect for callers of preferences().
    if (preferencesBound_) {
        Log::Warning(
            "Engine: preferences store replaced after the application container was built; the container "
            "keeps the earlier one");
    }
    preferences_ = std::move(preferences);
}

void ApplicationState::BindInto(DiContainer& applicationContainer) {
    applicationContainer.Bind<IPreferences>().FromInstance(preferences_);
    preferencesBound_ = true;
}

void ApplicationState::OpenURL(const std::string& url) {
    Log::Info("#Application# Opening address " + url);
    openedUrls_.push_back(url);
}

}  // namespace platform
