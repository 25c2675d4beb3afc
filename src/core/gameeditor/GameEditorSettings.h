#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace core::gameeditor {

// One layout of the debug overlay, in pixels.
struct PlatformGameEditorSettings {
    std::int32_t menuBarHeight_ = 40;
    std::int32_t menuBarPadding_ = 5;  // margin around the menu bar and the page column
    std::int32_t menuBarButtonWidth_ = 100;
    std::int32_t menuWidth_ = 250;    // the page column
    std::int32_t menuButtonW_ = 100;  // a button width for pages
    std::int32_t fontSize_ = 15;
    std::int32_t toggleSize_ = 10;  // inner padding of toggle boxes

    int menuBarHeight() const { return menuBarHeight_; }
    int menuBarPadding() const { return menuBarPadding_; }
    int menuBarButtonWidth() const { return menuBarButtonWidth_; }
    int menuWidth() const { return menuWidth_; }
    int menuButtonW() const { return menuButtonW_; }
    int fontSize() const { return fontSize_; }
    int toggleSize() const { return toggleSize_; }
    // The page column's height on a screen of that height, below the bar and within the margins.
    float menuHeight(float screenHeight) const {
        return screenHeight - static_cast<float>(menuBarHeight_) - 2.0f * static_cast<float>(menuBarPadding_);
    }
    int menuY() const { return menuBarHeight_ + menuBarPadding_; }

    // Members under the field names; bad members keep their defaults.
    [[nodiscard]] static PlatformGameEditorSettings FromJson(const nlohmann::ordered_json& document);
};

// The debug overlay's settings asset: a desktop and a mobile layout, one of them current.
class GameEditorSettings {
  public:
    PlatformGameEditorSettings desktopUI;
    PlatformGameEditorSettings mobileUI;

    const PlatformGameEditorSettings& currentPlatformSettings() const {
        return mobile_ ? mobileUI : desktopUI;
    }
    void EnableMobileUI() { mobile_ = true; }
    void EnableDesktopUI() { mobile_ = false; }

    int menuBarHeight() const { return currentPlatformSettings().menuBarHeight(); }
    int menuBarPadding() const { return currentPlatformSettings().menuBarPadding(); }
    int menuBarButtonWidth() const { return currentPlatformSettings().menuBarButtonWidth(); }
    int menuWidth() const { return currentPlatformSettings().menuWidth(); }
    float menuHeight(float screenHeight) const { return currentPlatformSettings().menuHeight(screenHeight); }
    int menuButtonW() const { return currentPlatformSettings().menuButtonW(); }
    int menuY() const { return currentPlatformSettings().menuY(); }
    int fontSize() const { return currentPlatformSettings().fontSize(); }
    int toggleSize() const { return currentPlatformSettings().toggleSize(); }

    // "desktopUI" and "mobileUI", each a layout object; bad members keep their defaults.
    [[nodiscard]] static GameEditorSettings FromJson(const nlohmann::ordered_json& document);

  private:
    bool mobile_ = false;  // not stored: chosen at run time
};

}  // namespace core::gameeditor
