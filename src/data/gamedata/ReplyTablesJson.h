/*
 * Gives each kind of reply member its own way of taking in JSON: merge into the present table,
 * replace the table, or replace a single object. Each read first builds a separate received value
 * and touches the target only afterwards, so input that fails to parse leaves the target as it
 * was. Reads and writes both take their context from the service bound to the member, and fail
 * with a JSON error when none is bound.
 */
#pragma once

#include <utility>

#include "core/json/IJsonSystemJson.h"
#include "core/json/Json.h"
#include "core/json/JsonError.h"
#include "data/gamedata/ReplyTables.h"

// The reading and writing of the reply tables (declared in ReplyTables.h).

template <class V>
core::json::Json core::json::JsonAdapter<data::gamedata::MergeTable<V>>::Write(
    const data::gamedata::MergeTable<V>& table) {
    Json out;
    // The cast to the base picks the plain table's writing; passing the table under its own type
    // would lead back to this adapter.
    WriteValue(static_cast<const data::records::IdTable<V>&>(table), out, table.JsonService().Context());
    return out;
}

template <class V>
void core::json::JsonAdapter<data::gamedata::MergeTable<V>>::Read(const Json& in,
                                                                  data::gamedata::MergeTable<V>& target) {
    const IJsonSystem& json = target.JsonService();
    data::records::IdTable<V> received;
    ReadValue(in, received, json.Context());
    // With a and b present and b and c received, a stays, the existing b is populated and c is
    // added. A refused merge becomes a JSON error, so it cannot pass unnoticed.
    if (!json.PopulateDictionary(static_cast<data::records::IdTable<V>&>(target), received)) {
        throw JsonError("The received table could not be merged.");
    }
}

template <class V>
core::json::Json core::json::JsonAdapter<data::gamedata::ReplaceTable<V>>::Write(
    const data::gamedata::ReplaceTable<V>& table) {
    Json out;
    WriteValue(static_cast<const data::records::IdTable<V>&>(table), out, table.JsonService().Context());
    return out;
}

template <class V>
void core::json::JsonAdapter<data::gamedata::ReplaceTable<V>>::Read(const Json& in,
                                                                    data::gamedata::ReplaceTable<V>& target) {
    data::records::IdTable<V> received;
    ReadValue(in, received, target.JsonService().Context());
    // Assigning through the base swaps the entries alone and keeps the target's bound service.
    // With a and b present and b and c received, just b and c remain.
    static_cast<data::records::IdTable<V>&>(target) = std::move(received);
}

template <class T>
core::json::Json core::json::JsonAdapter<data::gamedata::ReplacedObject<T>>::Write(
    const data::gamedata::ReplacedObject<T>& member) {
    Json out;
    WriteValue(member.value, out, member.JsonService().Context());
    return out;
}

template <class T>
void core::json::JsonAdapter<data::gamedata::ReplacedObject<T>>::Read(
    const Json& in, data::gamedata::ReplacedObject<T>& target) {
    std::shared_ptr<T> received;
    ReadValue(in, received, target.JsonService().Context());
    // Others who share the former object keep it unchanged; they have to fetch the member again to
    // see the new one.
    target.value = std::move(received);
}
