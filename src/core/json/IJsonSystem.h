#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "core/json/JsonContext.h"
#include "core/json/JsonError.h"
#include "core/json/JsonFwd.h"

namespace core::json {

// The one JSON service: every request's parameters, server reply, game-data document and save passes
// through it. Records declare their members with Describe (see JsonRecord.h). The reading and writing
// templates are defined in IJsonSystemJson.h: a unit that calls them includes it; a header that only holds
// or passes the service includes this one.
//
// Nothing here throws. A document that is not JSON, a value of the wrong kind, a refused "$type" or a
// converter's error is logged once to the engine log ("JsonSystem: ...") and reported by the result:
// DeserializeObject gives null, PopulateObject and PopulateDictionary give false, SerializeObject gives
// none. A target that failed half-way keeps what was populated before the error.
class IJsonSystem {
  public:
    virtual ~IJsonSystem() = default;

    // The settings every call runs with; fixed once the application is set up.
    virtual const JsonContext& Context() const = 0;
    // Where record types are registered for "$type" tags, during set-up.
    virtual JsonTypeRegistry& Types() = 0;

    // A new T read from the text; null on failure.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> DeserializeObject(std::string_view rawData) const;

    // A new object of the registered type `type` read from the text, as a shared_ptr to that type held as
    // void; null on failure (also for a type that is not registered).
    [[nodiscard]] std::shared_ptr<void> DeserializeObject(const std::type_info& type,
                                                          std::string_view rawData) const;

    // Reads the text into the existing `target`: members present are set, absent ones keep their values,
    // nested records and observables are populated in place, lists are replaced whole, dictionaries get their
    // entries set key by key (entries the text lacks stay).
    // The text null populates nothing: it fails and leaves the target as it was.
    template <class T>
    [[nodiscard]] bool PopulateObject(std::string_view rawData, T& target) const;

    // Merges `deserialized` into `data`, in `deserialized`'s order: the value under a key `data` already has
    // is written without its null members (and without tags) and populated into the object `data` holds, so
    // nulls never overwrite; a new key stores the very value (for shared records, the same object). Keys only
    // in `data` stay. The first error ends the merge; entries merged before it stay merged.
    template <class Map>
    [[nodiscard]] bool PopulateDictionary(Map& data, const Map& deserialized) const;

    // Compact JSON text of `data`; the top-level value never carries a "$type". None on failure. Invalid
    // UTF-8 in a text member is written as U+FFFD: one bad text does not cost the whole document.
    template <class T>
    [[nodiscard]] std::optional<std::string> SerializeObject(const T& data) const;

  protected:
    // Depth-limited; a text that is not JSON throws JsonError.
    static Json Parse(std::string_view rawData);
    static std::string Dump(const Json& document);
    static void RefuseNull(const Json& document);
    static void LogFailure(std::string_view operation, const std::exception& error);

  private:
    // Runs `body`, turning any error into one log line and none.
    template <class Body>
    static auto Guard(std::string_view operation, Body&& body) -> std::optional<decltype(body())> {
        try {
            return body();
        } catch (const std::exception& e) {
            LogFailure(operation, e);
            return std::nullopt;
        }
    }
};

}  // namespace core::json
