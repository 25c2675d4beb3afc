#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/json/IJsonSystem.h"
#include "data/gamedata/IGameStaticModel.h"

namespace platform {
class DiContainer;
class IPreferences;
}  // namespace platform
namespace core::analytics_events {
class IAnalyticsProvider;
}
namespace data::server {
class CoreServerSettings;
class ISecuritySigner;
}  // namespace data::server

namespace data::gamedata {

// The part of the static game data that does not depend on its record types: the collaborators, the values
// kept in the preferences, reading a document and the document cache, and the missing-definition report.
class GameStaticModelBase : public IGameStaticModel {
  public:
    // Preference keys.
    static constexpr std::string_view kLocalUserIdKey = "lpid";
    static constexpr std::string_view kCacheNameKey = "gdbn";
    static constexpr std::string_view kCacheCrcKey = "gdc";
    static constexpr std::string_view kCacheContentKey = "gdf";
    // Where packaged snapshots lie among the text resources.
    static constexpr std::string_view kPackagedFolder = "data_bundles/";

    struct Services {
        std::shared_ptr<const core::json::IJsonSystem> json;
        std::shared_ptr<data::server::CoreServerSettings> settings;  // held, not used here
        std::shared_ptr<data::server::ISecuritySigner> signer;       // for Md5
        std::shared_ptr<core::analytics_events::IAnalyticsProvider> analytics;
        std::shared_ptr<platform::IPreferences> preferences;
    };

    // Container injection: takes the bound services.
    void Inject(platform::DiContainer& container);
    void UseServices(Services services) { services_ = std::move(services); }
    [[nodiscard]] const Services& GetServices() const { return services_; }

    [[nodiscard]] std::string LocalUserId() const override;
    void SetLocalUserId(const std::string& userId) override;

    [[nodiscard]] bool UseBundleInCache(IGameDataTarget& target, const std::string& bundleName,
                                        const std::string& crc) override;
    [[nodiscard]] bool SetAndSave(IGameDataTarget& target, const std::string& bundleName,
                                  const std::string& crc, const std::string& content) override;

    // Populates `target` from the document; on failure logs "UNABLE TO DESERIALIZE GAME STATIC DATA
    // CONTENT. FORCING RELOAD. " with the reason and answers false (what was filled stays).
    [[nodiscard]] bool Set(IGameDataTarget& target, std::string_view content);

  protected:
    // Reports a failed lookup: one "MISSING_STATIC" analytics error (critical) and one error line.
    void SendMissingDefinitionError(std::string_view elementType, std::string_view templateId) const;

    // One table as the JSON service writes it; empty text when that fails or there is no service.
    template <class Table>
    [[nodiscard]] std::string Serialized(const Table& table) const {
        return services_.json ? services_.json->SerializeObject(table).value_or("") : std::string();
    }

    // The document cache in the preferences.
    [[nodiscard]] std::string cacheBundleName() const;
    [[nodiscard]] std::string cacheBundleCrc() const;
    [[nodiscard]] std::string cacheBundleContent() const;

  private:
    [[nodiscard]] std::string Md5(std::string_view text) const;
    [[nodiscard]] std::string Preference(std::string_view key) const;

    Services services_;
};

}  // namespace data::gamedata
