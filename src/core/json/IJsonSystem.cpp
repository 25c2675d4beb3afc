#include "core/json/IJsonSystem.h"

#include "platform/log/Log.h"

namespace core::json {

namespace {

// Deeper documents are refused before parsing: copying or writing a node recurses once per level, and no
// document of the system comes near this.
constexpr int MaxDepth = 256;

void CheckDepth(std::string_view rawData) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < rawData.size(); ++i) {
        const char c = rawData[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MaxDepth) {
                throw JsonError("The document is nested deeper than " + std::to_string(MaxDepth) +
                                " levels.");
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

// The parser's text without the piece of input it quotes ("; last read: '...'"): a reply may hold a
// session or other secrets, and the line goes to the log.
std::string WithoutQuotedInput(std::string_view message) {
    if (message.rfind("[json.exception.", 0) == 0) {
        const auto close = message.find("] ");
        if (close != std::string_view::npos) message.remove_prefix(close + 2);
    }
    const auto quoted = message.find("; last read:");
    if (quoted != std::string_view::npos) message = message.substr(0, quoted);
    return std::string(message) + ".";
}

}  // namespace

Json IJsonSystem::Parse(std::string_view rawData) {
    CheckDepth(rawData);
    try {
        return Json::parse(rawData.begin(), rawData.end());
    } catch (const Json::parse_error& e) {
        throw JsonError(WithoutQuotedInput(e.what()));
    }
}

void IJsonSystem::LogFailure(std::string_view operation, const std::exception& error) {
    std::string line = "JsonSystem: " + std::string(operation) + " failed: " + error.what();
    if (const auto* jsonError = dynamic_cast<const JsonError*>(&error);
        jsonError && !jsonError->Path().empty()) {
        line += " Path '" + jsonError->Path() + "'.";
    }
    platform::Log::Error(line);
}

std::shared_ptr<void> IJsonSystem::DeserializeObject(const std::type_info& type,
                                                     std::string_view rawData) const {
    const JsonTypeEntry* entry = Context().FindType(type);
    if (!entry) {
        platform::Log::Error("JsonSystem: DeserializeObject failed: " + TypeDisplayName(type) +
                             " is not registered for JSON.");
        return nullptr;
    }
    return Guard("DeserializeObject",
                 [&] {
                     std::shared_ptr<void> made = entry->createAs.at(std::type_index(type))();
                     const Json in = Parse(rawData);
                     if (!in.is_object())
                         throw JsonError("Unexpected token " + std::string(TokenKindName(in)) +
                                         " when reading an object.");
                     entry->populate(made.get(), in, Context());
                     return made;
                 })
        .value_or(nullptr);
}

}  // namespace core::json
