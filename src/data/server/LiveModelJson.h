#pragma once

#include "core/json/IJsonSystem.h"
#include "core/json/Json.h"
#include "core/json/JsonConcepts.h"
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"
#include "data/server/LiveModel.h"
#include "data/server/LiveModelRegistration.h"

// How a LiveModel member is read from a reply. Included by the units that read replies into calls with live
// members; the units that only make the shared models include LiveModelRegistration.h.

template <class T>
struct core::json::JsonAdapter<data::server::LiveModel<T>> {
    // Calls are read, never written: a live member writes as null rather than copying a whole model.
    static Json Write(const data::server::LiveModel<T>&) { return Json(); }
    static void Read(const Json& in, data::server::LiveModel<T>& target) {
        if (!target.model || in.is_null()) return;
        if (!target.json) throw JsonError("A live model was read without a JSON service.");
        PopulateObjectMembers(in, *target.model, target.json->Context());
    }
};
