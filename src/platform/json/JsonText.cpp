#include "platform/json/JsonText.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace platform {

namespace {

// The deepest nesting of arrays and objects in `text`, stopping once past `limit`. Brackets inside texts
// do not count; for a text that is not JSON the figure is meaningless, and the parser refuses it anyway.
int NestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) break;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// The parser's message without the piece of input it quotes: everything from "; last read:" on goes, since
// the quoted token may itself hold any text.
std::string WithoutQuotedInput(std::string message) {
    const auto quoted = message.find("; last read:");
    if (quoted != std::string::npos) message.resize(quoted);
    return message;
}

}  // namespace

std::optional<JsonText::Json> JsonText::Parse(std::string_view text, std::string* error) {
    if (NestingDepth(text, MaxDepth) > MaxDepth) {
        if (error) *error = "The document is nested deeper than " + std::to_string(MaxDepth) + " levels.";
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        if (error) *error = WithoutQuotedInput(e.what());
        return std::nullopt;
    }
}

std::string JsonText::Dump(const Json& document, int indent) {
    return document.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace platform
