#include "platform/crypto/SecureWipe.h"

#include <openssl/crypto.h>

namespace platform {

void SecureWipe(void* data, std::size_t size) { OPENSSL_cleanse(data, size); }

}  // namespace platform
