#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The one way JSON text from outside (scene files, localisation sheets, settings assets, server replies,
// saves) becomes a document, and a document becomes text.
//
// Copying, comparing and writing a document recurse once per level of nesting, so a text nested deeper
// than MaxDepth is refused before it is parsed: a hostile or broken file gets a log line from its reader
// instead of overflowing the stack. No document of the game comes near the limit.
//
// Only the forward declarations are included: a caller that reads the document includes
// platform/json/JsonDocument.h itself.
class JsonText {
  public:
    using Json = nlohmann::ordered_json;

    static constexpr int MaxDepth = 256;

    // The document of `text`; none when it is not JSON or nested too deeply, with the reason in `error`.
    // The reason never quotes the text, which may hold a session or other secrets.
    [[nodiscard]] static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);

    // The document as text (compact, or indented by `indent` spaces). Texts holding invalid UTF-8 are
    // written with U+FFFD in place of each bad byte instead of failing the whole document.
    [[nodiscard]] static std::string Dump(const Json& document, int indent = -1);
};

}  // namespace platform
