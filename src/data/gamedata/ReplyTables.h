#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

#include "core/json/IJsonSystem.h"
#include "core/json/JsonConcepts.h"
#include "core/json/JsonError.h"
#include "core/json/JsonFwd.h"
#include "data/records/IdTable.h"

namespace data::gamedata {

// Members of the player's server-side state that a reply fills by their own rule rather than by the plain
// populate. Each needs the JSON service to read and write its records.
class JsonBound {
  public:
    void UseJsonSystem(std::shared_ptr<const core::json::IJsonSystem> json) { json_ = std::move(json); }
    // The service; a JSON error when there is none, which fails the read or write in hand.
    [[nodiscard]] const core::json::IJsonSystem& JsonService() const {
        if (!json_)
            throw core::json::JsonError("A game-data table was read or written without a JSON service.");
        return *json_;
    }

  private:
    std::shared_ptr<const core::json::IJsonSystem> json_;
};

// A table a reply merges into: a received id already present is populated into the existing record
// without its null members (so objects held elsewhere see the new values), a new id is added with the
// received record, and ids the reply lacks stay.
template <class V>
class MergeTable : public records::IdTable<V>, public JsonBound {};

// A table a reply replaces whole: ids the reply lacks disappear and every record is a new object.
template <class V>
class ReplaceTable : public records::IdTable<V>, public JsonBound {};

// One record a reply replaces: the received object becomes the member (none until a reply brings it).
template <class T>
class ReplacedObject : public JsonBound {
  public:
    std::shared_ptr<T> value;
};

}  // namespace data::gamedata

// How the tables are read and written; defined in ReplyTablesJson.h, which the units that read or write them
// include.
template <class V>
struct core::json::JsonAdapter<data::gamedata::MergeTable<V>> {
    static Json Write(const data::gamedata::MergeTable<V>& table);
    static void Read(const Json& in, data::gamedata::MergeTable<V>& target);
};

template <class V>
struct core::json::JsonAdapter<data::gamedata::ReplaceTable<V>> {
    static Json Write(const data::gamedata::ReplaceTable<V>& table);
    static void Read(const Json& in, data::gamedata::ReplaceTable<V>& target);
};

template <class T>
struct core::json::JsonAdapter<data::gamedata::ReplacedObject<T>> {
    static Json Write(const data::gamedata::ReplacedObject<T>& member);
    static void Read(const Json& in, data::gamedata::ReplacedObject<T>& target);
};
