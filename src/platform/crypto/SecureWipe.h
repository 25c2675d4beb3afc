#pragma once

#include <cstddef>

namespace platform {

// Overwrites memory that held a secret so the compiler cannot drop the store.
void SecureWipe(void* data, std::size_t size);

}  // namespace platform
