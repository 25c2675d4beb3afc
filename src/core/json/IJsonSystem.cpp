#include "core/json/IJsonSystem.h"

#include "platform/log/Log.h"

namespace core::json {

Json IJsonSystem::Parse(std::string_view rawData) { return Json::parse(rawData.begin(), rawData.end()); }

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
