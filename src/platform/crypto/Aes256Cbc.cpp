#include "platform/crypto/Aes256Cbc.h"

#include <openssl/evp.h>

#include <memory>

namespace platform {

namespace {

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

std::optional<Bytes> Run(bool encrypt, ByteView key, ByteView iv, ByteView input) {
    if (key.size() != Aes256Cbc::KeySize || iv.size() != Aes256Cbc::IvSize) return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
    if (!context) return std::nullopt;
    if (EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(),
                          encrypt ? 1 : 0) != 1) {
        return std::nullopt;
    }
    Bytes output(input.size() + Aes256Cbc::IvSize);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                         static_cast<int>(input.size())) != 1) {
        return std::nullopt;
    }
    int last = 0;
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1) return std::nullopt;
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

}  // namespace

std::optional<Bytes> Aes256Cbc::Encrypt(ByteView key, ByteView iv, ByteView plain) {
    return Run(true, key, iv, plain);
}

std::optional<Bytes> Aes256Cbc::Decrypt(ByteView key, ByteView iv, ByteView cipher) {
    return Run(false, key, iv, cipher);
}

}  // namespace platform
