/*
 * Loads two JSON assets and copies their known members over a default-built settings object. Load
 * reads the documents and Apply does the copying, through one Read overload per target type.
 * Absent members are skipped in silence, those of the wrong kind with a warning, and in both cases
 * the target keeps the value it had.
 */
#include "data/server/CoreServerSettingsLoader.h"

#include "platform/assets/Resources.h"
#include "platform/json/JsonDocument.h"
#include "platform/json/JsonText.h"
#include "platform/log/Log.h"

namespace data::server {

namespace {

using Json = nlohmann::ordered_json;

// Always returns an object: a missing or unusable asset becomes an empty one, so the lookups that
// follow find nothing and the defaults stay.
Json ReadDocument(const std::string& path) {
    const auto text = platform::Resources::LoadText(path);
    if (!text) {
        platform::Log::Error("CoreServerSettings: settings asset not found: " + path);
        return Json::object();
    }
    auto document = platform::JsonText::Parse(*text);
    if (!document || !document->is_object()) {
        platform::Log::Error("CoreServerSettings: settings asset is not a JSON object: " + path);
        return Json::object();
    }
    // The document is the content of a local holder, not a local itself, so without the explicit
    // move it would be copied.
    return std::move(*document);
}

void WarnBadMember(const std::string& key) {
    platform::Log::Warning("CoreServerSettings: ignoring settings member \"" + key + "\" of the wrong kind");
}

// The overload is picked by the type of the target field, so changing a field's type also changes
// which JSON kind is accepted for it.
void Read(const Json& document, const std::string& key, std::string& target) {
    const auto it = document.find(key);
    if (it == document.end()) return;
    if (it->is_string())
        target = it->get<std::string>();
    else
        WarnBadMember(key);
}

void Read(const Json& document, const std::string& key, bool& target) {
    const auto it = document.find(key);
    if (it == document.end()) return;
    // Only a JSON true or false counts; the number 1 or the text "true" is warned about and
    // ignored.
    if (it->is_boolean())
        target = it->get<bool>();
    else
        WarnBadMember(key);
}

void Read(const Json& document, const std::string& key, eSelectedServer& target) {
    const auto it = document.find(key);
    if (it == document.end()) return;
    // A value that is not a string and a string that names no server both end as nullopt, so they
    // share the warning below.
    const auto server = it->is_string() ? ParseSelectedServer(it->get<std::string>()) : std::nullopt;
    if (server)
        target = *server;
    else
        WarnBadMember(key);
}

// Merges into the list instead of replacing it, so a server the document does not name keeps its
// earlier address.
void ReadServerList(const Json& document, CoreServerSettings& settings) {
    const auto it = document.find("serverList");
    if (it == document.end()) return;
    if (!it->is_object()) return WarnBadMember("serverList");
    for (const auto& [name, address] : it->items()) {
        const auto server = ParseSelectedServer(name);
        // Entries are judged one by one. Given "production": "a/" and "staging": "b/", the first
        // is stored, the second is reported as "serverList.staging", and the loop goes on.
        if (server && address.is_string())
            settings.serverList[*server] = address.get<std::string>();
        else
            WarnBadMember("serverList." + name);
    }
}

}  // namespace

std::shared_ptr<CoreServerSettings> CoreServerSettingsLoader::Load() {
    auto settings = std::make_shared<CoreServerSettings>();
    // The two reads may run in either order, which is fine as neither depends on the other.
    Apply(ReadDocument(SettingsPath), ReadDocument(SecurityPath), *settings);
    return settings;
}

// Can be run on settings already in use, but a signing key deciphered earlier stays cached until
// ClearDecryptedData is called.
void CoreServerSettingsLoader::Apply(const Json& settingsDocument, const Json& securityDocument,
                                     CoreServerSettings& settings) {
    ReadServerList(settingsDocument, settings);
    Read(settingsDocument, "_selectedServer", settings.selectedServer_);
    Read(settingsDocument, "_productionServer", settings.productionServer_);
    Read(settingsDocument, "_S3BucketURL", settings._S3BucketURL);
    Read(settingsDocument, "_entryPoint", settings.entryPoint_);
    Read(settingsDocument, "_serverHash", settings.serverHash_);
    Read(settingsDocument, "_forceLoadFromLogin", settings.forceLoadFromLogin_);
    Read(settingsDocument, "_abtest_user_test_phase", settings._abtest_user_test_phase);
    Read(settingsDocument, "_abtest_forcetestname", settings._abtest_forcetestname);
    Read(settingsDocument, "_isCoreDebug", settings.isCoreDebug_);
    Read(settingsDocument, "_forceUserId", settings.forceUserId_);
    Read(settingsDocument, "_forceRegister", settings.forceRegister_);
    Read(settingsDocument, "_avoidSocialLinking", settings.avoidSocialLinking_);
    Read(settingsDocument, "_userId", settings.userId_);
    // The pass phrase is the one value taken from the second document; a "KEY" in the first is not
    // looked at.
    Read(securityDocument, "KEY", settings.passPhrase_);
}

}  // namespace data::server
