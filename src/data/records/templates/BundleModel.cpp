/*
 * Holds a bundle's texts as they came and parses the hash and checksum on request, giving nullopt
 * for malformed text.
 */
#include "data/records/templates/BundleModel.h"

#include <charconv>
#include <utility>

#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"

namespace data::records::templates {

BundleModel::BundleModel(std::optional<std::string> name, std::optional<std::string> url,
                         std::optional<std::string> hash, std::optional<std::string> crc)
    : name(std::move(name)), url(std::move(url)), hash(std::move(hash)), crc(std::move(crc)) {}

// The slash is added even when a part is missing, so with neither set the result is "/".
std::string BundleModel::URL() const { return url.value_or("") + "/" + name.value_or(""); }

std::optional<BundleModel::Hash128> BundleModel::HASH() const {
    if (!hash || hash->size() != 32) return std::nullopt;
    Hash128 bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char* first = hash->data() + 2 * i;
        // Each pair of hex digits makes one byte, in text order: "0a" gives 10 and "ff" 255.
        const auto [end, error] = std::from_chars(first, first + 2, bytes[i], 16);
        // "1g" parses as 1 without an error, so only the end check rejects it.
        if (error != std::errc() || end != first + 2) return std::nullopt;
    }
    return bytes;
}

std::optional<std::uint32_t> BundleModel::CRC() const {
    if (!crc || crc->empty()) return std::nullopt;
    std::uint32_t value = 0;
    const char* last = crc->data() + crc->size();
    const auto [end, error] = std::from_chars(crc->data(), last, value, 10);
    // Rejects trailing characters such as "12x", and numbers above 4294967295.
    if (error != std::errc() || end != last) return std::nullopt;
    return value;
}

}  // namespace data::records::templates

SALON_JSON_RECORD_UNIT(data::records::templates::BundleModel);
