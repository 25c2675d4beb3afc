/*
 * Hides session values by scanning the text from left to right, copying what lies between them; it
 * does not parse JSON, so broken text works too.
 */
#include "data/server/SessionMask.h"

#include <cctype>

namespace data::server {
namespace {

// The cast is needed because std::isspace is undefined for negative char values.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

}  // namespace

// For example, {"session":"ab","x":1} becomes {"session":"***","x":1}.
std::string MaskSession(std::string_view text) {
    static constexpr std::string_view kKey = "\"session\"";
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t key = text.find(kKey, pos);
        if (key == std::string_view::npos) break;
        std::size_t i = key + kKey.size();
        while (i < text.size() && IsSpace(text[i])) ++i;
        if (i >= text.size() || text[i] != ':') {
            // Not a member name (a value that reads "session"): keep it and look further.
            out.append(text.substr(pos, key + kKey.size() - pos));
            pos = key + kKey.size();
            continue;
        }
        ++i;
        while (i < text.size() && IsSpace(text[i])) ++i;
        out.append(text.substr(pos, i - pos));
        std::size_t end = i;
        if (end < text.size() && text[end] == '"') {
            // A backslash skips two characters, so an escaped quote does not end the value. That
            // step can pass the end of the text, which the next line clamps.
            ++end;
            while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
            end = end < text.size() ? end + 1 : text.size();
        } else {
            while (end < text.size() && text[end] != ',' && text[end] != '}' && text[end] != ']' &&
                   !IsSpace(text[end])) {
                ++end;
            }
        }
        // When nothing follows the colon, no mask is put in.
        if (end > i) {
            out += '"';
            out += kMaskedSession;
            out += '"';
        }
        pos = end;
    }
    if (pos < text.size()) out.append(text.substr(pos));
    return out;
}

}  // namespace data::server
