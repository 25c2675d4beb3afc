/*
 * Supplies the scripted service and the scene objects that a video button needs in a test.
 * VideoRig builds the loading popup and its controller once, then makes buttons that share one
 * service, so a flag set on that service affects each of them. A request is recorded with its
 * context and listener, and the test answers it by calling the listener, except for a no-ads
 * owner, who is answered at once. The test still has to register the controller with the UI system
 * and initialise the buttons itself.
 */
#pragma once

// A rewarded-video service answered by hand, and a video button with its four groups under a UI root with
// the loading popup.

#include <memory>
#include <string>
#include <vector>

#include "platform/objects/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "salon/rules/offers/video/IVideoService.h"
#include "salon/ui/SetField.h"
#include "salon/ui/framework/UiRig.h"
#include "salon/ui/framework/popups/LoadingPopupController.h"
#include "salon/ui/widgets/video/VideoButtonWidget.h"

namespace videotest {

// Availability set by the test; each request is kept so the test answers it.
struct ScriptedVideoService : salon::rules::IVideoService {
    int TotalVideosWatched() const override { return 0; }
    bool HasVideo() const override { return hasVideo; }
    bool HasNoAds() const override { return noAds; }
    bool HasNoAdsVisible() const override { return false; }
    void Initialize() override {}
    void Dispose() override {}
    void WatchVideo(const std::string& context,
                    std::shared_ptr<salon::rules::Secondary::IVideoEventsListener> caller) override {
        // Recorded before any answer, so the context is already there when the listener runs.
        contexts.push_back(context);
        // Only the latest listener is kept; a new request replaces the one before.
        listener = std::move(caller);
        // Runs inside this call, so the caller gets its answer before WatchVideo returns. A null
        // listener is accepted and simply gets none.
        if (noAds && listener) listener->OnVideoFinished();
    }

    bool hasVideo = false;
    bool noAds = false;
    std::vector<std::string> contexts;
    std::shared_ptr<salon::rules::Secondary::IVideoEventsListener> listener;
};

// The loading popup under the rig's UI root, and video buttons built on it.
class VideoRig {
  public:
    explicit VideoRig(uitest::UiRig& rig) : rig_(rig) {
        auto object = rig_.engine.world().CreateGameObject("LoadingPopup", rig_.root);
        // Starts closed, so that a test sees it only after a click has opened it.
        object->SetActive(false);
        loading = object->AddComponent<salon::ui::framework::LoadingPopup>();
        // The qualified name picks the base menu's version, even if the popup class declares a
        // function of the same name that would hide or override it.
        loading->salon::ui::framework::VeskoMenu::InjectDependencies(rig_.ui, rig_.sounds);
        loadingController = std::make_shared<salon::ui::framework::LoadingPopupController>();
        loadingController->InjectDependencies(loading, platform::Ref<core::ui::UISystem>(rig_.ui));
    }

    // A button of type TButton (the video button or one of its kinds) with its groups and labels.
    template <class TButton = salon::ui::widgets::VideoButtonWidget>
    platform::Ref<TButton> AddButton(const platform::Ref<platform::GameObject>& parent) {
        // Builds the button without initialising it, so the caller can choose the context and set
        // the service's flags first.
        auto object = Object("VideoButton", parent);
        auto button = object->AddComponent<TButton>();
        auto background = object->AddComponent<platform::ui::Image>();
        // Fields are set by their string keys, so these must stay in step with the keys the button
        // declares.
        uitest::SetField(*button, "_background", background);
        uitest::SetField(*button, "_changeSprite", true);
        uitest::SetField(*button, "_disabledSprite", std::string("video_button_disabled"));
        uitest::SetField(*button, "_noAdsBackground", std::string("video_button_no_ads"));
        uitest::SetField(*button, "_normalBackground", std::string("video_button_normal"));
        // Each group's object is named after its field key. GroupOn finds the group by that name,
        // so the two must change together.
        for (const char* group :
             {"_noAdsLockedGroup", "_videoAvailableGroup", "_noVideoAvailableGroup", "_noAdsUnlockedGroup"})
            uitest::SetField(*button, group,
                             Object(group, object)->AddComponent<platform::ui::CanvasGroup>());
        uitest::SetField(*button, "_videoAvailableText",
                         Object("VideoText", object)->AddComponent<platform::ui::Text>());
        uitest::SetField(*button, "_noAdsUnlockedText",
                         Object("NoAdsText", object)->AddComponent<platform::ui::Text>());
        button->InjectDependencies(rig_.ui, video);
        return button;
    }

    // Whether the button's authored group of that key is switched on.
    template <class TButton>
    static bool GroupOn(TButton& button, const char* key) {
        // A group that is not found counts as off, so a misspelled key looks like a hidden group
        // and gives no error.
        const auto object = button.gameObject()->FindChild(key);
        return object && object->activeSelf();
    }

    // Shared by the buttons of this rig, and public so that tests can set the flags and reach the
    // listener.
    std::shared_ptr<ScriptedVideoService> video = std::make_shared<ScriptedVideoService>();
    platform::Ref<salon::ui::framework::LoadingPopup> loading;
    std::shared_ptr<salon::ui::framework::LoadingPopupController> loadingController;

  private:
    platform::Ref<platform::GameObject> Object(const std::string& name,
                                               const platform::Ref<platform::GameObject>& parent) {
        auto object = rig_.engine.world().CreateGameObject(name, parent);
        // Adds the transform only when the new object does not have one already, so that it never
        // gets a second.
        if (!object->GetComponent<platform::ui::RectTransform>())
            object->AddComponent<platform::ui::RectTransform>();
        return object;
    }

    // Not owned: the UI rig must outlive this object, as buttons are created through it long after
    // construction.
    uitest::UiRig& rig_;
};

}  // namespace videotest
