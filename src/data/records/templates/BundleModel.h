#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/json/JsonRecordUnit.h"

namespace data::records::templates {

// Where one downloadable asset bundle lies (table "bundles" of the static game data, keyed by bundle id).
class BundleModel {
  public:
    using Hash128 = std::array<std::uint8_t, 16>;

    BundleModel() = default;
    BundleModel(std::optional<std::string> name, std::optional<std::string> url,
                std::optional<std::string> hash, std::optional<std::string> crc);
    virtual ~BundleModel() = default;

    std::optional<std::string> name;  // bundle file name
    std::optional<std::string> url;   // folder address of the bundle
    std::optional<std::string> hash;  // 128-bit content hash, 32 hexadecimal digits
    std::optional<std::string> crc;   // CRC-32 of the bundle in decimal
    std::optional<std::string> gameVersion;
    int size = 0;
    int priority = 0;

    // "url" + "/" + "name".
    [[nodiscard]] std::string URL() const;
    // "hash" read as 32 hexadecimal digits, most significant first; none when it is anything else.
    [[nodiscard]] std::optional<Hash128> HASH() const;
    // "crc" read as an unsigned 32-bit decimal number; none when it is anything else.
    [[nodiscard]] std::optional<std::uint32_t> CRC() const;

    template <class V>
    void Describe(V& v) {
        v("name", name);
        v("url", url);
        v("hash", hash);
        v("crc", crc);
        v("gameVersion", gameVersion);
        v("size", size);
        v("priority", priority);
    }
};

}  // namespace data::records::templates

SALON_JSON_RECORD_IN_OWN_UNIT(data::records::templates::BundleModel);
