/*
 * Declares a two-state tab that knows nothing of its neighbours. The looks of both states are
 * wired data, and activated_ is the runtime state. An owner listens to onClick and calls Activate
 * and Deactivate on its tabs to keep a single one active.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"
#include "platform/values/Color.h"

namespace salon::ui::menus::upgrades {

// A tab of the hair and beard filter: it clicks on the press (also when already active), squeezes while
// held and shows itself active or inactive by its background sprite and the colour of its icon and label.
class UpgradesFilterButton : public platform::Cloneable<UpgradesFilterButton>,
                             public platform::ui::IPointerDownHandler,
                             public platform::ui::IPointerUpHandler {
  public:
    static constexpr std::string_view kTypeName = "UpgradesFilterButton";
    // Used for the press and the release alike.
    static constexpr float kScaleDuration = 0.2f;
    // Applied to all three axes. The release returns to 1 and not to a remembered scale, so the
    // button should be laid out at scale 1.
    static constexpr float kPressedScale = 0.9f;
    template <class V>
    void Describe(V& v) {
        v("_activatedBackgroundSprite", activatedBackgroundSprite);
        v("_deactivatedBackgroundSprite", deactivatedBackgroundSprite);
        v("_backgroundImage", backgroundImage);
        v("_typeImage", typeImage);
        v("_typeLabel", typeLabel);
        v("_activatedColor", activatedColor);
        v("_deactivatedColor", deactivatedColor);
    }

    // The sprites are held as strings and assigned to the background image as such.
    std::string activatedBackgroundSprite;
    std::string deactivatedBackgroundSprite;
    platform::Ref<platform::ui::Image> backgroundImage;
    platform::Ref<platform::ui::Image> typeImage;
    platform::Ref<platform::ui::Text> typeLabel;
    // Tints the icon and label, not the background, which changes its sprite instead.
    platform::Color activatedColor = platform::Color::White();
    platform::Color deactivatedColor = platform::Color::White();

    // Carries no argument, so a listener tells the tabs apart by which one it subscribed to.
    platform::ui::UiEvent<> onClick;

    UpgradesFilterButton() = default;
    // The click listeners and activated_ are not copied: a clone starts inactive and unheard, and
    // its looks are set by the first Activate or Deactivate.
    UpgradesFilterButton(const UpgradesFilterButton& other)
        : Cloneable(other),
          activatedBackgroundSprite(other.activatedBackgroundSprite),
          deactivatedBackgroundSprite(other.deactivatedBackgroundSprite),
          backgroundImage(other.backgroundImage),
          typeImage(other.typeImage),
          typeLabel(other.typeLabel),
          activatedColor(other.activatedColor),
          deactivatedColor(other.deactivatedColor) {}

    // Does not raise onClick, so an owner can call it from a click handler without setting off
    // another click.
    void Activate() { Show(true); }
    void Deactivate() { Show(false); }
    [[nodiscard]] bool IsActivated() const { return activated_; }

    void OnPointerDown(platform::ui::PointerEventData& eventData) override;
    // Restores the scale and nothing more. The choice was made on the press, so letting go
    // elsewhere does not cancel it.
    void OnPointerUp(platform::ui::PointerEventData& eventData) override;

  private:
    void Show(bool activated);
    // The target comes from scale alone; pressed just picks the easing.
    void ScaleTo(float scale, bool pressed);
    bool activated_ = false;
};

}  // namespace salon::ui::menus::upgrades
