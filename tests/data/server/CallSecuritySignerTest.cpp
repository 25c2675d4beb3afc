/*
 * Checks the signer, which hashes a text followed by a key that the server settings hold in
 * encrypted form. SettingsWithKey encrypts the key with the pass phrase, the signer has to recover
 * it with the same phrase, and the result is compared with digests computed elsewhere.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/server/CallSecuritySigner.h"
#include "data/server/StringCipher.h"
#include "platform/di/DiContainer.h"
#include "platform/log/LogCapture.h"

namespace data::server {
namespace {

constexpr const char* kPhrase = "SignerPhrase00000001";
constexpr const char* kKey = "s3cr3t-k3y";
constexpr const char* kBody = R"({"id_user":"u1","version":1.5})";

std::shared_ptr<CoreServerSettings> SettingsWithKey(const std::string& key) {
    auto settings = std::make_shared<CoreServerSettings>();
    settings->passPhrase_ = kPhrase;
    // An empty key is not encrypted. For any other key, value() throws if encryption fails, so a
    // broken setup ends the test instead of passing for a signer without a key.
    settings->serverHash_ = key.empty() ? "" : StringCipher::Encrypt(key, kPhrase).value();
    return settings;
}

TEST(CallSecuritySignerTest, SignsTextFollowedByTheKey) {
    CallSecuritySigner signer(SettingsWithKey(kKey));
    // Expected digests computed independently (Python hashlib) over text + key.
    struct Case {
        const char* text;
        const char* signature;
    };
    // The last text spells é as its two UTF-8 bytes: the digest covers bytes, so converting the
    // text before signing would change the signature.
    const Case cases[] = {
        {kBody, "c8673e3fafba2dba30b8624a8094d1f3"},
        {"", "289efa3a847e88c9f012b482413d66a6"},
        {"h\xc3\xa9llo", "28a841ad125495f9b5a922d47c4e4544"},
    };
    for (const Case& c : cases) EXPECT_EQ(signer.Sign(c.text), c.signature) << c.text;
    EXPECT_EQ(signer.Md5(kBody), "38a7057f04c9ea2b3a5faaa52f8d73ae");  // Md5 never adds the key
}

TEST(CallSecuritySignerTest, WithoutAStoredKeySignsTheTextAlone) {
    CallSecuritySigner signer(SettingsWithKey(""));
    // The same digest that Md5 gives for this body in the test above, as no key is appended.
    EXPECT_EQ(signer.Sign(kBody), "38a7057f04c9ea2b3a5faaa52f8d73ae");
}

TEST(CallSecuritySignerTest, CheckComparesExactly) {
    CallSecuritySigner signer(SettingsWithKey(kKey));
    EXPECT_TRUE(signer.Check(kBody, "c8673e3fafba2dba30b8624a8094d1f3"));
    // The right digest in upper case is refused, so a signature has to arrive in lower-case hex.
    EXPECT_FALSE(signer.Check(kBody, "C8673E3FAFBA2DBA30B8624A8094D1F3"));
    // This is the digest of the body without the key, which must not pass while a key is set.
    EXPECT_FALSE(signer.Check(kBody, "38a7057f04c9ea2b3a5faaa52f8d73ae"));
}

TEST(CallSecuritySignerTest, UndecipherableKeyFailsSigningWithoutRevealingIt) {
    auto settings = SettingsWithKey(kKey);
    // Cutting the last Base64 quantum leaves valid Base64 whose body is no longer whole blocks.
    settings->serverHash_.resize(settings->serverHash_.size() - 4);
    CallSecuritySigner signer(settings);
    platform::LogCapture log;
    // A key that is set but cannot be decrypted gives no signature at all. It must not be treated
    // like a missing key, which would yield the plain digest of the text.
    EXPECT_FALSE(signer.Sign(kBody).has_value());
    EXPECT_FALSE(signer.Check(kBody, "c8673e3fafba2dba30b8624a8094d1f3"));
    EXPECT_GE(log.Count(platform::LogType::Error), 1);
    // The error has to be logged, but with neither the encrypted nor the plain key in its text.
    EXPECT_FALSE(log.ContainsSubstring(settings->serverHash_));
    EXPECT_FALSE(log.ContainsSubstring(kKey));

    // Built without settings, the signer returns an empty result instead of reading through a
    // missing pointer.
    CallSecuritySigner unbound;
    EXPECT_FALSE(unbound.Sign(kBody).has_value());
}

TEST(CallSecuritySignerTest, ContainerInjectsTheBoundSettings) {
    platform::DiContainer container;
    container.Bind<CoreServerSettings>().FromInstance(SettingsWithKey(kKey));
    container.Bind<ISecuritySigner>().To<CallSecuritySigner>().AsSingle();
    container.Finalize();
    // Resolved through the interface with no settings passed by hand, so the matching signature
    // below shows that the container supplied the bound ones.
    const auto signer = container.Resolve<ISecuritySigner>();
    ASSERT_NE(signer, nullptr);
    EXPECT_EQ(signer->Sign(kBody), "c8673e3fafba2dba30b8624a8094d1f3");
}

}  // namespace
}  // namespace data::server
