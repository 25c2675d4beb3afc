#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace devtools::overlay {

// Widget helpers the debug pages draw with, inside a GUI pass; each returns the edited value. The text
// rules of the number fields are public so they can be checked without a pass.
class GameEditorUI {
  public:
    static void SeparatorWide();
    static void SeparatorMedium();
    static void SeparatorThin();
    static std::string TextField(const std::string& label, const std::string& value);
    static int IntField(const std::string& label, int value);
    static float FloatField(const std::string& label, float value);
    static bool Toggle(const std::string& label, bool value);
    // Opens a section with a header button; returns `open` flipped when the header was pressed. Pair every
    // call with EndCollapse, open or not, and draw the content only while the result is true.
    static bool StartCollapse(const std::string& label, bool open);
    static void EndCollapse();
    // A button showing the picked name; pressed, it lists every name to pick from. Returns the picked index
    // (a `current` out of range shows and returns the first).
    static int ListPicker(const std::string& label, int current, const std::vector<std::string>& names,
                          bool& open);
    // The same by name: a name not among `names` picks the first.
    static std::string ListPicker(const std::string& label, const std::string& current,
                                  const std::vector<std::string>& names, bool& open);
    static float Slider(const std::string& label, float value, float min, float max);
    // "Back": pressed, it returns the overlay to the page below.
    static bool BackButton();

    // --- the number fields' text rules ---
    // The edited text keeps digits and minus signs only, then must read as a 32-bit integer; `old` when not.
    [[nodiscard]] static int ParseIntField(std::string_view edited, int old);
    // A float as "#.0######": no leading zero, at least one and at most seven decimals.
    [[nodiscard]] static std::string FormatFloat(float value);
    // `old` as it was when the text is the one shown (the player did not edit it); otherwise the text keeps
    // digits, points and minus signs only and must read as a float, else `old`.
    [[nodiscard]] static float ParseFloatField(std::string_view shown, std::string_view edited, float old);
    // The index a picker shows: `current` when it names an entry, else 0.
    [[nodiscard]] static int ShownIndex(int current, std::size_t count);
};

}  // namespace devtools::overlay
