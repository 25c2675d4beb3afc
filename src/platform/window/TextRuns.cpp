/*
 * Turns tagged label text into the characters to draw and the byte ranges of their colours.
 * ShownText calls ParseTextTags, which reads one tag at a time and keeps a stack of open colours,
 * and then VisiblePrefix, which cuts the tag-free text, so tags use up none of the typed units.
 * Run ends are byte offsets into that plain text, not into the tagged source.
 */
#include "platform/window/TextRuns.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace platform::window {
namespace {

// A tag as written: "<name>", "</name>" or "<name=value>", the name in ASCII letters.
struct Tag {
    std::string_view name;
    std::string_view value;
    bool closing = false;
    bool hasValue = false;
    std::size_t length = 0;  // of the whole tag, brackets included
};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values, which a plain char can hold for
               // non-ASCII bytes, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The tag `rest` starts with, if it starts with one.
std::optional<Tag> ReadTag(std::string_view rest) {
    // The caller has checked that rest starts with '<', so reading begins at index 1. The views in
    // the tag point into rest and live no longer than its text.
    Tag tag;
    std::size_t i = 1;
    if (i < rest.size() && rest[i] == '/') {
        tag.closing = true;
        ++i;
    }
    const std::size_t nameStart = i;
    while (i < rest.size() && IsLetter(rest[i])) ++i;
    // Without a letter here it is plain text, as in "a < b" or "<3".
    if (i == nameStart) return std::nullopt;
    tag.name = rest.substr(nameStart, i - nameStart);
    if (!tag.closing && i < rest.size() && rest[i] == '=') {
        const std::size_t valueStart = ++i;
        while (i < rest.size() && rest[i] != '>' && rest[i] != '<') ++i;
        tag.value = rest.substr(valueStart, i - valueStart);
        tag.hasValue = true;
    }
    // The value scan also stops at '<', so "<color=red<b>" fails here at its second '<', and the
    // "<b>" is still read as a tag later.
    if (i >= rest.size() || rest[i] != '>') return std::nullopt;
    tag.length = i + 1;
    return tag;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string_view Trimmed(std::string_view value) {
    while (!value.empty() && (value.front() == ' ' || value.front() == '"' || value.front() == '\''))
        value.remove_prefix(1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '"' || value.back() == '\''))
        value.remove_suffix(1);
    return value;
}

std::optional<Color> ReadColour(std::string_view value) {
    value = Trimmed(value);
    static constexpr std::array<std::pair<std::string_view, Color>, 9> kNamed{{
        {"black", {0, 0, 0, 1}},
        {"white", {1, 1, 1, 1}},
        {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 1, 0, 1}},
        {"orange", {1, 0.65f, 0, 1}},
        {"purple", {0.5f, 0, 0.5f, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
    }};
    for (const auto& [name, colour] : kNamed)
        if (SameName(value, name)) return colour;
    if (value.empty() || value.front() != '#') return std::nullopt;
    value.remove_prefix(1);
    const bool shortForm = value.size() == 3 || value.size() == 4;
    if (!shortForm && value.size() != 6 && value.size() != 8) return std::nullopt;
    std::array<float, 4> channels{0, 0, 0, 1};
    const std::size_t width = shortForm ? 1 : 2;
    for (std::size_t c = 0; c * width < value.size(); ++c) {
        int number = 0;
        for (std::size_t k = 0; k < width; ++k) {
            const int digit = HexDigit(value[c * width + k]);
            if (digit < 0) return std::nullopt;
            number = number * 16 + digit;
        }
        // A single digit d stands for dd, and d * 16 + d is d * 17: "#F80" gives 255, 136 and 0,
        // with alpha left at 1.
        if (shortForm) number *= 17;
        channels[c] = static_cast<float>(number) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

TaggedText ParseTextTags(std::string_view text) {
    TaggedText parsed;
    if (text.find('<') == std::string_view::npos) {
        parsed.plain.assign(text);
        return parsed;
    }
    parsed.plain.reserve(text.size());
    std::vector<Color> open;  // innermost last
    bool coloured = false;
    // The colour in effect changes: what was written so far in the old one is a run.
    const auto endRun = [&] {
        const std::size_t from = parsed.runs.empty() ? 0 : parsed.runs.back().end;
        // Nothing was written since the last run, as between two adjacent tags: no run is added,
        // so the ends strictly increase.
        if (parsed.plain.size() == from) return;
        parsed.runs.push_back(
            {parsed.plain.size(), open.empty() ? std::nullopt : std::optional<Color>(open.back())});
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto tag = text[i] == '<' ? ReadTag(text.substr(i)) : std::nullopt;
        if (!tag) {
            parsed.plain += text[i++];
            continue;
        }
        if (SameName(tag->name, "color")) {
            if (tag->closing) {
                // A closing tag with nothing open is dropped from the text and changes no colour.
                if (!open.empty()) {
                    endRun();
                    open.pop_back();
                }
            } else if (const auto colour = tag->hasValue ? ReadColour(tag->value) : std::nullopt) {
                // The old run must end before the push, as endRun takes its colour from the top of
                // the stack: "a<color=red>b</color>c" gives ends 1, 2 and 3, with red on the
                // second.
                endRun();
                open.push_back(*colour);
                coloured = true;
            } else {
                parsed.plain.append(text.substr(i, tag->length));  // a colour that does not read
            }
        }
        i += tag->length;
    }
    // Ends the stretch after the last change, also when a colour tag was never closed. If no
    // colour was read, runs stays empty.
    if (coloured) endRun();
    return parsed;
}

std::string VisiblePrefix(const std::string& text, int units) {
    if (units < 0) return text;
    std::size_t end = 0;
    while (end < text.size() && units > 0) {
        const auto lead = static_cast<unsigned char>(text[end]);
        const std::size_t bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // Characters of four UTF-8 bytes are surrogate pairs in UTF-16. Such a pair is not split:
        // with one unit left the character is taken whole and units ends at -1.
        units -= bytes == 4 ? 2 : 1;
        end = std::min(text.size(), end + bytes);
    }
    return text.substr(0, end);
}

void ShownText(const std::string& text, int visibleUnits, std::string& drawn, std::vector<TextRun>& runs) {
    runs.clear();
    if (text.find('<') == std::string::npos) {
        drawn = VisiblePrefix(text, visibleUnits);
        return;
    }
    TaggedText parsed = ParseTextTags(text);
    drawn = visibleUnits < 0 ? std::move(parsed.plain) : VisiblePrefix(parsed.plain, visibleUnits);
    for (const TextRun& run : parsed.runs) {
        // With ends 1, 2 and 3 and two bytes drawn, this keeps 1 and 2 and stops.
        runs.push_back({std::min(run.end, drawn.size()), run.colour});
        if (run.end >= drawn.size()) break;
    }
    // When no text is visible yet, the loop has made one run ending at 0, which is removed.
    if (!runs.empty() && runs.back().end == 0) runs.clear();
}

}  // namespace platform::window
