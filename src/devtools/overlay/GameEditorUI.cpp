/*
 * Wraps ImGui widgets so that each takes a value and returns the edited one, with the label drawn
 * to the left. Number fields turn the value into text, let ImGui edit it and pass the result to a
 * parse function that falls back on the old value. Nothing is remembered here between passes: the
 * caller keeps the values and the open flags and hands them in again. Toggle and Slider read sizes
 * from the awake overlay's layout and use fixed ones when there is none.
 */
#include "devtools/overlay/GameEditorUI.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "devtools/overlay/GameEditor.h"

namespace devtools::overlay {

namespace {

// ImGui does not display what follows "##" but still builds the widget's ID from it, so two fields
// with the same label need different ID scopes.
std::string Hidden(const std::string& label) { return "##" + label; }

// The label, then the widget on the same row.
void RowLabel(const std::string& label) {
    ImGui::TextUnformatted(label.c_str());
    ImGui::SameLine();
}

std::string KeepOnly(std::string_view text, std::string_view allowed) {
    std::string kept;
    for (const char c : text) {
        if (allowed.find(c) != std::string_view::npos) kept.push_back(c);
    }
    return kept;
}

}  // namespace

void GameEditorUI::SeparatorWide() { ImGui::Dummy(ImVec2(0, 16)); }
void GameEditorUI::SeparatorMedium() { ImGui::Dummy(ImVec2(0, 10)); }
void GameEditorUI::SeparatorThin() { ImGui::Dummy(ImVec2(0, 6)); }

std::string GameEditorUI::TextField(const std::string& label, const std::string& value) {
    RowLabel(label);
    std::string text = value;
    ImGui::InputText(Hidden(label).c_str(), &text);
    return text;
}

int GameEditorUI::ParseIntField(std::string_view edited, int old) {
    // "12a3" becomes "123" and is accepted. "1-2" stops the parser at the second minus, and
    // 99999999999 overflows, so both give the old value back.
    const std::string digits = KeepOnly(edited, "-0123456789");
    int parsed = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, parsed);
    return error == std::errc() && stop == end && !digits.empty() ? parsed : old;
}

int GameEditorUI::IntField(const std::string& label, int value) {
    RowLabel(label);
    std::string text = std::to_string(value);
    // InputText returns true only when the text was changed in this pass, so an untouched value is
    // never parsed.
    if (!ImGui::InputText(Hidden(label).c_str(), &text)) return value;
    return ParseIntField(text, value);
}

std::string GameEditorUI::FormatFloat(float value) {
    char buffer[64];
    // The largest float has 39 digits before the point; with sign, point and seven decimals it
    // still fits the 64 characters.
    std::snprintf(buffer, sizeof buffer, "%.7f", static_cast<double>(value));
    std::string text = buffer;
    // At most seven decimals, at least one.
    while (text.size() > 1 && text.back() == '0' && text[text.size() - 2] != '.') text.pop_back();
    // No digit before the point when the whole part is zero: "0.5" is ".5", "-0.5" is "-.5".
    const std::size_t start = text[0] == '-' ? 1 : 0;
    // Examples: 2.5 prints as "2.5000000" and is trimmed to "2.5", 3 ends as "3.0" and 0 as ".0".
    if (text.compare(start, 2, "0.") == 0) text.erase(start, 1);
    // A tiny negative such as -0.00000001 rounds to "-0.0000000" and would otherwise show as a
    // negative zero.
    if (text == "-.0") text = ".0";
    return text;
}

float GameEditorUI::ParseFloatField(std::string_view shown, std::string_view edited, float old) {
    // The shown text may have lost precision: 0.00000001 is shown as ".0", and parsing that would
    // turn the value into 0.
    if (edited == shown) return old;
    const std::string digits = KeepOnly(edited, "-0123456789.");
    if (digits.empty()) return old;
    float parsed = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, parsed);
    // The whole text must be consumed: "-.5" reads as -0.5, while "1.2.3" stops at the second
    // point and keeps the old value.
    return error == std::errc() && stop == end && std::isfinite(parsed) ? parsed : old;
}

float GameEditorUI::FloatField(const std::string& label, float value) {
    RowLabel(label);
    const std::string shown = FormatFloat(value);
    std::string text = shown;
    if (!ImGui::InputText(Hidden(label).c_str(), &text)) return value;
    return ParseFloatField(shown, text, value);
}

bool GameEditorUI::Toggle(const std::string& label, bool value) {
    RowLabel(label);
    const auto editor = GameEditor::instance();
    const float padding = editor ? static_cast<float>(editor->layout().toggleSize()) : 10.0f;
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(padding, padding));
    ImGui::Checkbox(Hidden(label).c_str(), &value);
    ImGui::PopStyleVar();
    return value;
}

bool GameEditorUI::StartCollapse(const std::string& label, bool open) {
    ImGui::BeginGroup();
    const std::string header = (open ? "\u25BC " : "\u25B7 ") + label;
    ImGui::PushStyleVar(ImGuiStyleVar_ButtonTextAlign, ImVec2(0.0f, 0.5f));
    const bool pressed = ImGui::Button((header + "##collapse").c_str());
    ImGui::PopStyleVar();
    ImGui::Indent(12);
    ImGui::BeginGroup();
    // The flag flips exactly when the button was pressed: open and pressed gives false, closed and
    // pressed gives true. The arrow already drawn shows the earlier state until the next pass.
    return open != pressed;
}

// Undoes StartCollapse in reverse order: inner group, indent, outer group. Skipping it would leave
// ImGui's group stack unbalanced.
void GameEditorUI::EndCollapse() {
    ImGui::EndGroup();
    ImGui::Unindent(12);
    ImGui::EndGroup();
}

// With three entries, 2 stays 2, while -1 and 3 become 0. An empty list also gives 0, so callers
// check for emptiness before indexing.
int GameEditorUI::ShownIndex(int current, std::size_t count) {
    return current >= 0 && static_cast<std::size_t>(current) < count ? current : 0;
}

int GameEditorUI::ListPicker(const std::string& label, int current, const std::vector<std::string>& names,
                             bool& open) {
    int shown = ShownIndex(current, names.size());
    ImGui::PushID(label.c_str());
    ImGui::BeginGroup();
    RowLabel(label);
    const std::string picked = names.empty() ? std::string() : names[static_cast<std::size_t>(shown)];
    if (ImGui::Button((picked + "##picked").c_str())) open = !open;
    if (open) {
        ImGui::PushStyleVar(ImGuiStyleVar_ButtonTextAlign, ImVec2(0.0f, 0.5f));
        for (std::size_t i = 0; i < names.size(); ++i) {
            // The row number in the ID keeps entries with equal names apart.
            ImGui::PushID(static_cast<int>(i));
            ImGui::TextUnformatted(static_cast<int>(i) == shown ? " > " : " - ");
            ImGui::SameLine();
            if (ImGui::Button(names[i].c_str())) {
                shown = static_cast<int>(i);
                // The loop goes on after a pick, so the remaining rows are still drawn and the
                // pushes and pops stay balanced; the list is gone in the next pass.
                open = false;
            }
            ImGui::PopID();
        }
        ImGui::PopStyleVar();
    }
    ImGui::EndGroup();
    ImGui::PopID();
    return shown;
}

std::string GameEditorUI::ListPicker(const std::string& label, const std::string& current,
                                     const std::vector<std::string>& names, bool& open) {
    const auto found = std::find(names.begin(), names.end(), current);
    // An unknown name becomes index 0, so the first name is returned even when nothing was
    // pressed. An empty list returns an empty string.
    const int index = found == names.end() ? 0 : static_cast<int>(found - names.begin());
    const int picked = ListPicker(label, index, names, open);
    return names.empty() ? std::string() : names[static_cast<std::size_t>(picked)];
}

float GameEditorUI::Slider(const std::string& label, float value, float min, float max) {
    ImGui::BeginGroup();
    RowLabel(label);
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.3f", static_cast<double>(value));
    const auto editor = GameEditor::instance();
    const float width = editor ? 0.2f * static_cast<float>(editor->layout().menuWidth()) : 50.0f;
    ImGui::PushItemWidth(width);
    ImGui::TextUnformatted(shown);
    ImGui::PopItemWidth();
    // The empty format hides the slider's own number, as the value is already printed beside the
    // label.
    ImGui::SliderFloat(Hidden(label).c_str(), &value, min, max, "");
    ImGui::EndGroup();
    return value;
}

bool GameEditorUI::BackButton() {
    if (!ImGui::Button("Back")) return false;
    // The page changes at once, in the middle of the caller's drawing. The result is true for a
    // press even if the stack was empty and no page changed.
    if (const auto editor = GameEditor::instance()) editor->PopMenu();
    return true;
}

}  // namespace devtools::overlay
