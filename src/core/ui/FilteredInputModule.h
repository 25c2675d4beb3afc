#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/Cloneable.h"
#include "platform/ui/StandaloneInputModule.h"

namespace core::ui {

enum class InputMode { Mouse = 0, Buttons = 1 };

// The scene's input module: the standard pointer and navigation events, plus a click filter. While a
// filter is set, only the object named by it (and those of the exception list) receive presses,
// releases, clicks, drag starts and drops; the object tested is the handler found for the event (the
// nearest at or above the touched one), so a filter names the control, not its graphics. The filter is
// read at release time against the press target. Two callbacks tell whether a completed tap reached the
// allowed control or was swallowed.
//
// Filter values: none (no filter); LOCK_ALL_FILTER (blocks everything); a control's name; the empty
// text, which blocks everything (no object has an empty name) while isFilterEnabled reads false.
class FilteredInputModule
    : public platform::Cloneable<FilteredInputModule, platform::ui::StandaloneInputModule> {
  public:
    std::optional<std::string> clickableObject;
    std::vector<std::string> clickableWithoutCallbackObjects;
    // A release that would have clicked an object the filter blocks.
    std::function<void()> onTouchUnhandled;
    // A click the filter allowed by name (or any click with no filter).
    std::function<void()> onTouchHandled;

    bool isFilterEnabled() const { return clickableObject.has_value() && !clickableObject->empty(); }
    void Lock();
    void Unlock();

    // Whether `target` may receive a press step event. `mainObject` tells whether it passed as the main
    // clickable object (no filter, or its name is the filter) rather than through the exception list.
    bool IsClickable(const platform::Ref<platform::GameObject>& target, bool pressed, bool released,
                     bool& mainObject) const;
    // The mouse form: pressed and released are the button's state this frame.
    bool IsClickable(const platform::Ref<platform::GameObject>& target, const ButtonState& button,
                     bool& mainObject) const;

    InputMode inputMode() const { return InputMode::Mouse; }
    bool allowActivationOnMobileDevice() const { return forceModuleActive; }
    void SetAllowActivationOnMobileDevice(bool allow) { forceModuleActive = allow; }
    virtual bool ForceAutoSelect() const { return false; }

    static constexpr std::string_view kTypeName = "FilteredInputModule";
    template <class V>
    void Describe(V& v) {
        platform::ui::StandaloneInputModule::Describe(v);
        v("clickableObject", clickableObject);
        v("clickableWithoutCallbackObjects", clickableWithoutCallbackObjects);
    }

  protected:
    void PressPointer(platform::ui::PointerEventData& data,
                      const platform::Ref<platform::GameObject>& currentOverGo, bool pressed,
                      bool released) override;
    void ReleasePointer(platform::ui::PointerEventData& data,
                        const platform::Ref<platform::GameObject>& currentOverGo, bool pressed,
                        bool isTouch) override;

  private:
    static void Report(const std::function<void()>& callback, const char* what);
};

}  // namespace core::ui
