#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/gamedata/Picture.h"
#include "platform/values/DateTime.h"

namespace data::gamedata {

// One named, typed value the server sends with the player's state (table "gameVariables" of the dynamic
// data, keyed by name). The typed readers answer the caller's default, with an error line, when the
// variable has another type or its value does not read; none of them throws.
class GameVariableModel {
  public:
    virtual ~GameVariableModel() = default;

    std::optional<std::string> Name;
    std::optional<std::string> Type;
    std::optional<std::string> Value;  // text form; for an image, its path on the static content server

    // "long": a decimal integer, optional sign and surrounding white space.
    [[nodiscard]] std::int64_t GetAsLong(std::int64_t defaultValue) const;
    // "string": the value unchanged, none when the document had none.
    [[nodiscard]] std::optional<std::string> GetAsString(std::optional<std::string> defaultValue) const;
    // "datetime": exactly "yyyy-MM-dd hh:mm" on the 12-hour clock without a marker, so hour 12 reads as 0
    // and hours above 12 do not read.
    [[nodiscard]] platform::DateTime GetAsDateTime(platform::DateTime defaultValue) const;
    // "float": invariant number (point decimals, comma thousands, optional sign, exponent, white space).
    [[nodiscard]] double GetAsDouble(double defaultValue) const;
    // "image": the downloaded picture once set.
    [[nodiscard]] std::shared_ptr<Sprite> GetAsSprite(std::shared_ptr<Sprite> defaultValue) const;

    void SetFinalImage(std::shared_ptr<Sprite> imageSprite) { finalImage_ = std::move(imageSprite); }

    // The parsers behind the readers; none when the text does not read.
    [[nodiscard]] static std::optional<std::int64_t> ParseLong(std::string_view text);
    [[nodiscard]] static std::optional<platform::DateTime> ParseDateTime(std::string_view text);
    [[nodiscard]] static std::optional<double> ParseDouble(std::string_view text);

    template <class V>
    void Describe(V& v) {
        v("name", Name);
        v("type", Type);
        v("value", Value);
    }

  private:
    // Logs the mismatch and answers false unless "type" is exactly `expected`.
    [[nodiscard]] bool HasType(std::string_view expected, std::string_view readAs) const;
    void LogParseFailure() const;

    std::shared_ptr<Sprite> finalImage_;  // not part of the document
};

}  // namespace data::gamedata
