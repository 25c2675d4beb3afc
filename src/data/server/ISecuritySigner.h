#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace data::server {

// Signs request bodies so the server can verify them ("data2" is the signature of "data").
class ISecuritySigner {
  public:
    virtual ~ISecuritySigner() = default;

    // Lower-case hex MD5 of the UTF-8 text immediately followed by the signing key. None when the
    // configured key cannot be deciphered: the caller must fail the request rather than send it unsigned.
    [[nodiscard]] virtual std::optional<std::string> Sign(std::string_view text) = 0;

    // Whether Sign(text) equals the signature exactly (case-sensitive); false when signing fails.
    [[nodiscard]] virtual bool Check(std::string_view text, std::string_view signature) = 0;

    // Lower-case hex MD5 of the UTF-8 text alone (32 characters).
    [[nodiscard]] virtual std::string Md5(std::string_view text) = 0;
};

}  // namespace data::server
