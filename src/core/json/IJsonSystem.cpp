/*
 * Holds the untemplated half of the JSON service: parsing and dumping text, writing the failure
 * log line, and reading into a type known only at run time. Parse turns malformed text into a
 * JsonError, which the Guard around an operation catches and hands to LogFailure. The run-time
 * read finds its type in the context's registry and lets that entry create and fill the object.
 */
#include "core/json/IJsonSystem.h"

#include "core/json/IJsonSystemJson.h"
#include "platform/json/JsonText.h"
#include "platform/log/Log.h"

namespace core::json {

Json IJsonSystem::Parse(std::string_view rawData) {
    std::string error;
    auto document = platform::JsonText::Parse(rawData, &error);
    if (!document) {
        // The line names the operation itself; the parser's own tag ("[json.exception.parse_error.101] ")
        // adds nothing to it.
        std::string_view reason = error;
        if (reason.rfind("[json.exception.", 0) == 0) {
            const auto close = reason.find("] ");
            if (close != std::string_view::npos) reason.remove_prefix(close + 2);
        }
        // The closing full stop matters because LogFailure may append a further sentence with the
        // path.
        throw JsonError(std::string(reason) + (reason.ends_with('.') ? "" : "."));
    }
    return std::move(*document);
}

std::string IJsonSystem::Dump(const Json& document) { return platform::JsonText::Dump(document); }

// ReadValue takes null as a request to reset a record or clear a collection, so null is stopped
// here before it reaches an existing target.
void IJsonSystem::RefuseNull(const Json& document) {
    if (document.is_null()) throw JsonError("Cannot populate an existing value from null.");
}

void IJsonSystem::LogFailure(std::string_view operation, const std::exception& error) {
    std::string line = "JsonSystem: " + std::string(operation) + " failed: " + error.what();
    // Only a JsonError carries a path; one raised outside any member has an empty path and gets no
    // path sentence.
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
                     // The object is created under its own type, so the void pointer handed to
                     // populate is of exactly the type that the entry describes.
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
