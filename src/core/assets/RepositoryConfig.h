#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/assets/MicroTask.h"
#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"

namespace core::assets {

// Where a bundle repository downloads its bundle from, filled in by the caller.
struct RepositoryConfig {
    platform::Ref<platform::Component> monoB;  // runs the download routine
    std::optional<std::string> bundleName;     // the repository's name and registry key
    std::string url;
    std::string hash;  // the bundle's 128-bit version hash as hexadecimal text; the store's cache keys on it
    std::uint32_t version = 0;
    std::uint32_t crc = 0;                     // checksum the downloaded bundle must match (0: none)
    core::MicroTask::ErrorAction taskOnError;  // called when the download fails
};

}  // namespace core::assets
