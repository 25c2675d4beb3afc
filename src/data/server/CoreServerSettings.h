#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace data::server {

enum class eSelectedServer { local = 0, development = 1, production = 2, localhost = 3 };

// Text form of eSelectedServer in the settings asset ("local", "development", ...).
[[nodiscard]] std::string_view ToString(eSelectedServer server);
[[nodiscard]] std::optional<eSelectedServer> ParseSelectedServer(std::string_view text);

// Server addresses, entry point, session and the enciphered request-signing key. The public fields are
// the settings asset's values (see CoreServerSettingsLoader); every host comes from the asset, none from
// code.
class CoreServerSettings {
  public:
    // Fills serverList with one empty address per server; the asset supplies the real ones.
    CoreServerSettings();

    // --- asset values ---
    std::map<eSelectedServer, std::string> serverList;           // base addresses, each ending in "/"
    eSelectedServer selectedServer_ = eSelectedServer::local;    // editor and debug builds
    eSelectedServer productionServer_ = eSelectedServer::local;  // release builds
    std::string _S3BucketURL;                                    // static file bucket base address
    std::string entryPoint_ = "index";
    std::string serverHash_;  // the signing key, enciphered with StringCipher
    bool forceLoadFromLogin_ = false;
    bool _abtest_user_test_phase = false;
    std::string _abtest_forcetestname;
    bool isCoreDebug_ = false;
    bool forceUserId_ = false;
    bool forceRegister_ = false;
    bool avoidSocialLinking_ = false;
    std::string userId_ = "FAKE-ID";
    // The pass phrase that deciphers serverHash_ (a build setting, kept in its own asset).
    std::string passPhrase_;

    // Whether this is an editor or debug build; the installer sets it from the engine's build flags.
    void SetDebugBuild(bool debugBuild) { debugBuild_ = debugBuild; }
    [[nodiscard]] bool IsDebugBuild() const { return debugBuild_; }

    // Selected server's base address + entry point + ".php/" (the production server in release builds).
    [[nodiscard]] std::string serverURL() const;
    [[nodiscard]] const std::string& EntryPoint() const { return entryPoint_; }
    [[nodiscard]] const std::string& S3URL() const { return _S3BucketURL; }
    [[nodiscard]] const std::string& UserId() const { return userId_; }
    [[nodiscard]] bool isCoreDebug() const { return isCoreDebug_; }
    [[nodiscard]] bool AvoidSocialLinking() const { return debugBuild_ && avoidSocialLinking_; }
    // The debug overrides below are switched off for good; their asset fields are kept but never read.
    [[nodiscard]] bool ForceUserId() const { return false; }
    [[nodiscard]] bool ForceRegister() const { return false; }
    [[nodiscard]] bool forceLoadFromLogin() const { return false; }
    [[nodiscard]] bool ABTest_Participate_Test_Phase() const { return false; }
    [[nodiscard]] std::string ABTest_ForceTestName() const { return {}; }

    // The current session: empty until the first login reply sets it.
    [[nodiscard]] const std::string& session() const { return session_; }
    void set_session(std::string value) { session_ = std::move(value); }

    // The deciphered signing key, deciphered on first use and cached until ClearDecryptedData. Empty
    // (and not cached) when no key is stored; none when the stored key cannot be deciphered.
    // The key is a secret: never log it.
    [[nodiscard]] std::optional<std::string> serverHash();

    // Forgets the cached key so a changed asset is deciphered afresh.
    void ClearDecryptedData() { hashAlreadyDecrypted_ = false; }

  private:
    std::string session_;
    std::string decryptedServerHash_;
    bool hashAlreadyDecrypted_ = false;
    bool debugBuild_ = false;
};

}  // namespace data::server
