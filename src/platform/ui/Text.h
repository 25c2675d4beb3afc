#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "platform/objects/Cloneable.h"
#include "platform/ui/Graphic.h"

namespace platform::ui {

// Where a text's lines sit in its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
constexpr auto JsonEnumNames(TextAnchor) {
    return std::to_array<std::pair<TextAnchor, std::string_view>>({{TextAnchor::UpperLeft, "UpperLeft"},
                                                                   {TextAnchor::UpperCenter, "UpperCenter"},
                                                                   {TextAnchor::UpperRight, "UpperRight"},
                                                                   {TextAnchor::MiddleLeft, "MiddleLeft"},
                                                                   {TextAnchor::MiddleCenter, "MiddleCenter"},
                                                                   {TextAnchor::MiddleRight, "MiddleRight"},
                                                                   {TextAnchor::LowerLeft, "LowerLeft"},
                                                                   {TextAnchor::LowerCenter, "LowerCenter"},
                                                                   {TextAnchor::LowerRight, "LowerRight"}});
}

// A text label: fontSize in canvas units, wrapped at its rectangle's width unless wrap is off.
class Text : public Cloneable<Text, Graphic> {
  public:
    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    // Characters shown from the start of the text (UTF-16 units, as a typing effect counts them); -1 for all.
    int maxVisibleCharacters = -1;

    static constexpr std::string_view kTypeName = "Text";
    template <class V>
    void Describe(V& v) {
        Graphic::Describe(v);
        v("text", text);
        v("fontSize", fontSize);
        v("alignment", alignment);
        v("wrap", wrap);
        v("maxVisibleCharacters", maxVisibleCharacters);
    }
};

}  // namespace platform::ui
