#include "platform/crypto/Digest.h"

#include <openssl/evp.h>

namespace platform {

namespace {

// EVP_Digest only fails on allocation failure; the output is then left zeroed.
template <std::size_t N>
std::array<std::uint8_t, N> Compute(const EVP_MD* md, ByteView data) {
    std::array<std::uint8_t, N> out{};
    unsigned int length = 0;
    EVP_Digest(data.data(), data.size(), out.data(), &length, md, nullptr);
    return out;
}

}  // namespace

Digest::Md5Value Digest::Md5(ByteView data) { return Compute<16>(EVP_md5(), data); }

Digest::Sha256Value Digest::Sha256(ByteView data) { return Compute<32>(EVP_sha256(), data); }

std::string Digest::Md5Hex(std::string_view text) { return ToLowerHex(Md5(AsBytes(text))); }

std::string Digest::ToLowerHex(ByteView data) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(data.size() * 2);
    for (std::uint8_t byte : data) {
        hex.push_back(kDigits[byte >> 4]);
        hex.push_back(kDigits[byte & 0x0f]);
    }
    return hex;
}

}  // namespace platform
