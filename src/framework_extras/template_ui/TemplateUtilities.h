#pragma once

#include <string>
#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Text.h"

namespace framework_extras::template_ui {

// Sets the application's target frame rate when its object wakes.
class SetupTargetFrameRate : public platform::Cloneable<SetupTargetFrameRate> {
  public:
    int targetFrameRate_ = 60;

    static constexpr std::string_view kTypeName = "SetupTargetFrameRate";
    template <class V>
    void Describe(V& v) {
        v("_targetFrameRate", targetFrameRate_);
    }

  protected:
    void Awake() override;
};

// Copies the text of its plain label, else of its rich-text label. This platform has no clipboard, so
// the copy only logs that nothing was placed.
class CopyToClipboard : public platform::Cloneable<CopyToClipboard> {
  public:
    platform::Ref<platform::ui::Text> label_;
    platform::Ref<platform::ui::Text> richLabel_;

    // The text taken, or none when neither label is set.
    std::string Copy();

    static constexpr std::string_view kTypeName = "CopyToClipboard";
    template <class V>
    void Describe(V& v) {
        v("_label", label_);
        v("_richLabel", richLabel_);
    }
};

// The template's hook for game events shown as notifications; it recognises "Notification" and shows
// nothing.
class UINotificationController : public platform::Cloneable<UINotificationController> {
  public:
    static constexpr std::string_view kNotificationEvent = "Notification";
    void OnGameEvent(const std::string& gameEvent);

    static constexpr std::string_view kTypeName = "UINotificationController";
};

}  // namespace framework_extras::template_ui
