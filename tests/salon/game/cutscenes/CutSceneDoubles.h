/*
 * Stands in for the services around a cut-scene and keeps what they were told. The doubles that
 * take a Calls reference write to one shared list, one text per call, so a test can compare the
 * order of calls across services; that list must outlive them. The clock, the save service and the
 * selection keep plain values instead. Callbacks are either run at once, as for the covers, or
 * stored for the test to run, as for menus and dialog lines, which puts the test in control of
 * when the machine may go on. Tests compare the texts whole, so changing a format here means
 * changing them too.
 */
#pragma once

// Recording stand-ins for what the cut-scene listener and actions reach.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/save/ISaveService.h"
#include "modules/camera/Primary/ICameraService.h"
#include "modules/select/Primary/ISelectService.h"
#include "modules/time/Primary/ITimeService.h"
#include "salon/game/cutscenes/IActorsDespawner.h"
#include "salon/game/cutscenes/ICutSceneScreens.h"
#include "salon/game/dialog/IDialogService.h"
#include "salon/rules/input/IInputService.h"

namespace cutscenetest {

using Calls = std::vector<std::string>;

// Records just the plain lock and unlock. Centring, zooming and locking on an element leave no
// entry, so a test that needs them has to use another camera.
struct RecordingCamera : modules::camera::Primary::ICameraService {
    Calls& calls;
    explicit RecordingCamera(Calls& c) : calls(c) {}
    [[nodiscard]] platform::Ref<platform::SceneCamera> Camera() const override { return {}; }
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    void SetLimits(platform::Ref<platform::GameObject>, platform::Ref<platform::GameObject>) override {}
    // Gives no operation to wait for, so a caller must be ready for null.
    std::shared_ptr<platform::AsyncOperation> CenterOn(platform::Vector3, float) override { return nullptr; }
    void ZoomTo(float, float) override {}
    void CenterOnPoint(platform::Vector3, float, float) override {}
    void CenterOn(platform::Vector3, float, float, float) override {}
    void Lock() override { calls.push_back("camera:lock"); }
    void LockOnElement(platform::Ref<platform::GameObject>) override {}
    void Unlock() override { calls.push_back("camera:unlock"); }
    [[nodiscard]] platform::Vector3 ViewportToWorldPoint(platform::Vector2) const override { return {}; }
    void HideCamera() override {}
    void ShowCamera() override {}
};

struct RecordingInput : salon::rules::IInputService {
    Calls& calls;
    explicit RecordingInput(Calls& c) : calls(c) {}
    // The name is part of the entry, so a test can tell the lock made at the start of a cut-scene
    // from the one that brings an earlier filter back.
    void LockInput(const std::string& name) override { calls.push_back("input:lock:" + name); }
    void UnlockInput() override { calls.push_back("input:unlock"); }
};

// A clock that stands still: neither Tick nor AdvanceGameTime moves it. A changed time therefore
// comes from SetGameTime or from the test itself.
struct SettableClock : modules::time::Primary::ITimeService {
    int time = 900;
    // The time at each tick, in order. A content of {2000} means one tick, made after the clock
    // was set to 2000.
    std::vector<int> seenByTick;
    [[nodiscard]] int RealTime() const override { return 0; }
    [[nodiscard]] int GameTime() const override { return time; }
    void Tick(float) override { seenByTick.push_back(time); }
    void SetGameTime(int unifiedTime) override { time = unifiedTime; }
    void AdvanceGameTime(int) override {}
    [[nodiscard]] std::string ToReadableGameTime(int) const override { return {}; }
    void Register(const platform::Ref<modules::time::Secondary::ITimeScheduled>&) override {}
    void Unregister(const platform::Ref<modules::time::Secondary::ITimeScheduled>&) override {}
    [[nodiscard]] int ConvertFromRealDurationToUnifiedDuration(float) const override { return 0; }
    [[nodiscard]] float ConvertUnifiedDurationToRealSeconds(int) const override { return 0; }
};

// Counts the calls to Save; loading and the forced remote save are not counted.
struct CountingSave : data::save::ISaveService {
    int saves = 0;
    // Optional hook, run after the count has gone up. A test can use it to put an entry into the
    // shared list and so compare the save with other calls.
    std::function<void()> onSave;
    void Initialize() override {}
    void Dispose() override {}
    void Load(std::weak_ptr<data::save::ISaveDataEventListener>) override {}
    void Save(std::weak_ptr<data::save::ISaveDataEventListener>) override {
        ++saves;
        if (onSave) onSave();
    }
    void ForceSaveInRemote(std::weak_ptr<data::save::ISaveDataEventListener>) override {}
    [[nodiscard]] std::shared_ptr<data::save::GamePersistentModelBase> PersistentModelBase() const override {
        return nullptr;
    }
};

// Records every call; menus can be made absent, covers end at once or when asked.
struct RecordingScreens : salon::game::cutscenes::ICutSceneScreens {
    Calls& calls;
    // When false, the two menu methods return false, write no entry and drop their callback, as if
    // the menu could not be opened.
    bool hasMenus = true;
    // Shared by both menus, so opening a second one replaces the callback of the first. It is
    // empty until a menu has opened.
    std::function<void()> pendingMenuCallback;
    explicit RecordingScreens(Calls& c) : calls(c) {}
    void HideAllMenus() override { calls.push_back("ui:hide-menus"); }
    void ShowMainMenu() override { calls.push_back("ui:show-hud"); }
    void HideMainMenu() override { calls.push_back("ui:hide-hud"); }
    void ShowHeader() override { calls.push_back("ui:show-header"); }
    void HideHeader() override { calls.push_back("ui:hide-header"); }
    void RefreshMainMenu() override { calls.push_back("ui:refresh-hud"); }
    void NotifyNewEvent(const std::string& icon, const std::string& text, bool alert) override {
        // For example "ui:notice:icon_sun:UI_NEW_DAY:quiet" for a notice without an alert.
        calls.push_back("ui:notice:" + icon + ":" + text + ":" + (alert ? "alert" : "quiet"));
    }
    // The duration is ignored and the callback runs before the method returns, so the caller has
    // to cope with being told of the end inside its own call.
    void ShowBlackCover(float, std::function<void()> onFinished) override {
        calls.push_back("ui:cover-in");
        if (onFinished) onFinished();
    }
    void HideCover(float, std::function<void()> onFinished) override {
        calls.push_back("ui:cover-out");
        if (onFinished) onFinished();
    }
    // The entry keeps the title and the icon; the two texts between them are left out.
    void ShowMessagePopup(const std::string& title, const std::string&, const std::string&,
                          const std::string& icon) override {
        calls.push_back("ui:popup:" + title + ":" + icon);
    }
    void AskForReview() override { calls.push_back("ui:review"); }
    // The result tells the caller whether onHide can be expected at all. After false nobody will
    // run it.
    bool ShowLoveInterestMenu(std::function<void()> onHide) override {
        if (!hasMenus) return false;
        calls.push_back("ui:love-interest");
        pendingMenuCallback = std::move(onHide);
        return true;
    }
    // The zone is not recorded, so the entry shows how the menu was opened but not for which zone:
    // "ui:furniture-menu:follow:nozoom" for following without zoom.
    bool ShowFurnitureStyleMenu(salon::rules::VeskoZoneController&, std::function<void()> onSelected,
                                bool follow, bool zoom) override {
        if (!hasMenus) return false;
        calls.push_back(std::string("ui:furniture-menu:") + (follow ? "follow" : "still") + ":" +
                        (zoom ? "zoom" : "nozoom"));
        pendingMenuCallback = std::move(onSelected);
        return true;
    }
};

// Writes to the shared list and keeps no number, so that the despawning can be placed before the
// save.
struct CountingActors : salon::game::cutscenes::IActorsDespawner {
    Calls& calls;
    explicit CountingActors(Calls& c) : calls(c) {}
    void DespawnAll() override { calls.push_back("actors:despawn-all"); }
};

// Holds the line shown and its dismissal callback; the test dismisses it.
struct HeldDialog : salon::game::IDialogService {
    Calls& calls;
    std::vector<salon::game::DialogData> lines;
    // Belongs to the latest line, since each ShowDialog replaces it. Running it stands for the
    // player dismissing that line.
    std::function<void()> dismiss;
    // Empty until HideDialog is called, so a test should check it before running it.
    std::function<void()> hidden;
    explicit HeldDialog(Calls& c) : calls(c) {}
    // Follows the list of lines, which HideDialog does not clear, so it stays true from the first
    // line on.
    [[nodiscard]] bool IsVisible() const override { return !lines.empty(); }
    void ShowDialog(const salon::game::DialogData& data, std::function<void()> onLineDispatched) override {
        calls.push_back("dialog:show:" + data.messageKey);
        // Keeps a copy, because the reference need not outlive the call and tests read the line
        // later.
        lines.push_back(data);
        dismiss = std::move(onLineDispatched);
    }
    void HideDialog(std::function<void()> onFinished) override {
        calls.push_back("dialog:hide");
        hidden = std::move(onFinished);
    }
    void AllowSceneInteraction(bool) override {}
    void Dispose() override {}
};

// Holds the name of the current filter, empty when unlocked. RecordingInput does not touch it, so
// a filter set by a test stays as it was when the cut-scene locks the input.
struct FilteredSelect : modules::select::Primary::ISelectService {
    std::string filter;
    [[nodiscard]] const std::string& ObjectNameFilter() const override { return filter; }
    void Initialize() override {}
    void Dispose() override {}
    void Lock(const std::string& name) override { filter = name; }
    void Unlock() override { filter.clear(); }
};

}  // namespace cutscenetest
