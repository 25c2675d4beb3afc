/*
 * Reads game-data documents into a target and keeps the last good one in the preferences for later
 * starts. UseBundleInCache tries a packaged snapshot first and the preferences second, accepting
 * either only if its MD5 matches the announced checksum; a false answer tells the caller that no
 * local copy was used. SetAndSave takes a received document, and stores it only after it has been
 * read successfully. Both go through Set, which turns a failed read into one log line with the
 * JSON service's reason. The services are shared by all of these paths and must be supplied before
 * documents are read.
 */
#include "data/gamedata/GameStaticModelBase.h"

#include <optional>
#include <utility>

#include "core/analytics_events/ErrorEvent.h"
#include "core/analytics_events/IAnalyticsProvider.h"
#include "data/gamedata/GameDataSource.h"
#include "data/server/CoreServerSettings.h"
#include "data/server/ISecuritySigner.h"
#include "platform/assets/Resources.h"
#include "platform/crypto/Digest.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/prefs/IPreferences.h"

namespace data::gamedata {

namespace {

// The JSON service reports a failed read on its own error line; this keeps that line's reason while a
// document is read, so the loader's line can carry it too.
class JsonFailureReason {
  public:
    // Keeps the first matching error only; later ones are ignored once a reason is set. The
    // 12-character prefix must be at the very start, and 9 is the length of " failed: ". So
    // "JsonSystem: Populate failed: bad token" gives "bad token", and "JsonSystem: bad token",
    // without the marker, gives the same text by cutting the prefix alone.
    JsonFailureReason()
        : subscription_(platform::Log::Subscribe([this](platform::LogType type, const std::string& message) {
              constexpr std::string_view prefix = "JsonSystem: ";
              if (type != platform::LogType::Error || reason_ || message.rfind(prefix, 0) != 0) return;
              const auto failed = message.find(" failed: ");
              reason_ =
                  failed == std::string::npos ? message.substr(prefix.size()) : message.substr(failed + 9);
          })) {}
    // The log handler captures this object's address, so a copy would leave the handler writing to
    // the original.
    JsonFailureReason(const JsonFailureReason&) = delete;
    JsonFailureReason& operator=(const JsonFailureReason&) = delete;

    [[nodiscard]] std::string Text() const { return reason_.value_or("the document could not be read."); }

  private:
    // Declared before the subscription on purpose: members are built in this order and destroyed
    // in reverse, so the handler's target exists before the subscription does and outlives it.
    std::optional<std::string> reason_;
    platform::Subscription subscription_;
};

}  // namespace

void GameStaticModelBase::Inject(platform::DiContainer& container) {
    services_.json = container.Resolve<core::json::IJsonSystem>();
    // The settings are asked for with TryResolve, unlike the other services, as nothing in this
    // class depends on them.
    services_.settings = container.TryResolve<data::server::CoreServerSettings>();
    services_.signer = container.Resolve<data::server::ISecuritySigner>();
    services_.analytics = container.Resolve<core::analytics_events::IAnalyticsProvider>();
    services_.preferences = container.Resolve<platform::IPreferences>();
}

// A key that was never written and an absent preferences service both give empty text, so callers
// cannot tell the two apart.
std::string GameStaticModelBase::Preference(std::string_view key) const {
    return services_.preferences ? services_.preferences->GetString(key, "") : std::string();
}

std::string GameStaticModelBase::LocalUserId() const { return Preference(kLocalUserIdKey); }

// Without a preferences service the id is dropped, and LocalUserId goes on returning empty text.
void GameStaticModelBase::SetLocalUserId(const std::string& userId) {
    if (services_.preferences) services_.preferences->SetString(kLocalUserIdKey, userId);
}

std::string GameStaticModelBase::cacheBundleName() const { return Preference(kCacheNameKey); }
std::string GameStaticModelBase::cacheBundleCrc() const { return Preference(kCacheCrcKey); }
std::string GameStaticModelBase::cacheBundleContent() const { return Preference(kCacheContentKey); }

// Falls back to the platform digest so that checksums can still be compared when no signer is
// supplied.
std::string GameStaticModelBase::Md5(std::string_view text) const {
    return services_.signer ? services_.signer->Md5(text) : platform::Digest::Md5Hex(text);
}

bool GameStaticModelBase::Set(IGameDataTarget& target, std::string_view content) {
    constexpr std::string_view failure = "UNABLE TO DESERIALIZE GAME STATIC DATA CONTENT. FORCING RELOAD. ";
    if (!services_.json) {
        platform::Log::Error(std::string(failure) + "There is no JSON service.");
        return false;
    }
    // Has to exist before Populate runs, because the reason arrives as a log message during that
    // call.
    const JsonFailureReason reason;
    if (target.Populate(*services_.json, content)) return true;
    platform::Log::Error(std::string(failure) + reason.Text());
    return false;
}

bool GameStaticModelBase::UseBundleInCache(IGameDataTarget& target, const std::string& bundleName,
                                           const std::string& crc) {
    // The name and checksum become part of a resource path below, so they are checked before any
    // lookup.
    if (!GameDataSource::IsAcceptedName(bundleName) || !GameDataSource::IsAcceptedCrc(crc)) {
        platform::Log::Warning(
            "#GameData# The announced game-data document has a name or checksum that is not accepted; no "
            "cached "
            "copy is used.");
        return false;
    }
    // For the name "main" and checksum "ab12" the path is "data_bundles/main-ab12". The content is
    // hashed as well, so a snapshot that differs from its file name is passed over and the
    // preferences are tried next. Once the hash matches, the result of Set is final, even when it
    // is false.
    if (const auto packaged =
            platform::Resources::LoadText(std::string(kPackagedFolder) + bundleName + "-" + crc);
        packaged && Md5(*packaged) == crc) {
        platform::Log::Info("Using GameData from file cache! " + bundleName);
        return Set(target, *packaged);
    }
    // Name and stored checksum are compared first, so the full text is fetched and hashed only for
    // a likely match.
    if (cacheBundleName() != bundleName || cacheBundleCrc() != crc) return false;
    const std::string cached = cacheBundleContent();
    // The stored checksum is a separate preference and does not prove that the text beside it is
    // intact, so the text is hashed again.
    const std::string local = Md5(cached);
    if (local == crc) {
        platform::Log::Info("Using GameData from cache! " + bundleName);
        return Set(target, cached);
    }
    platform::Log::Warning("GameData cache file wrong CRC. Local=" + local + " Remote=" + crc +
                           " Requesting a new file.");
    return false;
}

bool GameStaticModelBase::SetAndSave(IGameDataTarget& target, const std::string& bundleName,
                                     const std::string& crc, const std::string& content) {
    (void)crc;  // the cache keeps the checksum of what was received, not of what was announced
    // Reading comes before saving so that a document that cannot be read does not replace the
    // cached one.
    const bool read = Set(target, content);
    if (!read) return false;
    if (!GameDataSource::IsAcceptedName(bundleName)) {
        platform::Log::Warning(
            "#GameData# The game-data document has a name that is not accepted; it is used but not cached.");
        return true;
    }
    if (services_.preferences) {
        services_.preferences->SetString(kCacheNameKey, bundleName);
        // The next start finds this copy only if the checksum announced then equals the MD5 of
        // these bytes.
        services_.preferences->SetString(kCacheCrcKey, Md5(content));
        services_.preferences->SetString(kCacheContentKey, content);
    }
    platform::Log::Info("New game data used and saved for next boot ups " + bundleName);
    return true;
}

// The analytics event is optional and its result is ignored; the log line is written either way.
void GameStaticModelBase::SendMissingDefinitionError(std::string_view elementType,
                                                     std::string_view templateId) const {
    const std::string message =
        "Missing static of type " + std::string(elementType) + " with id " + std::string(templateId);
    if (services_.analytics) {
        (void)services_.analytics->SendEvent(core::analytics_events::ErrorEvent(
            "MISSING_STATIC", core::analytics_events::ErrorEvent::ESeverity::Critical, message));
    }
    platform::Log::Error(message);
}

}  // namespace data::gamedata
