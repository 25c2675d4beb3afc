#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/objects/Cloneable.h"

namespace platform {
class Localization;
}

namespace core::ui {

// On a text label: replaces the label's text with the localised text of `key` when it starts.
class TextLocalize : public platform::Cloneable<TextLocalize> {
  public:
    std::string key;
    // Empty: the default sheet.
    std::string sheet;

    // Empty for an empty key; otherwise the text of the key, written into the label on this object.
    void Localize();
    // A language change: localises again (the code itself is not needed).
    void SwitchLanguage(std::string_view code);

    void SetLocalization(std::shared_ptr<const platform::Localization> localization) {
        localization_ = std::move(localization);
    }
    void Inject(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "TextLocalize";
    template <class V>
    void Describe(V& v) {
        v("key", key);
        v("sheet", sheet);
    }

  protected:
    void Start() override { Localize(); }

  private:
    std::shared_ptr<const platform::Localization> localization_;
};

}  // namespace core::ui
