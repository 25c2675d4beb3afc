#pragma once

#include <optional>
#include <string>

#include "core/json/Json.h"
#include "core/json/JsonContext.h"
#include "core/json/JsonReader.h"
#include "server/protocol/RecordJson.h"
#include "server/routes/RouteContext.h"

namespace server::routes {

// The request user's record of a kind, read from its stored JSON; none when there is none. A stored text
// that no longer reads as the record is a storage fault: it fails the request rather than being replaced.
template <class R>
[[nodiscard]] std::optional<R> LoadRecord(RouteContext& context, const std::string& kind,
                                          const std::string& id) {
    const auto text = context.store.Templates().FindRecord(context.userId, kind, id);
    if (!text) return std::nullopt;
    static const core::json::JsonContext json;
    R record;
    core::json::ReadValue(core::json::Json::parse(*text), record, json);
    return record;
}

template <class R>
void SaveRecord(RouteContext& context, const std::string& kind, const std::string& id, const R& record) {
    context.store.Templates().PutRecord(context.userId, kind, id, protocol::ToJson(record).dump());
}

// Every record a user holds of a kind, as one object from record id to record.
[[nodiscard]] inline core::json::Json RecordsJson(RouteContext& context, const std::string& userId,
                                                  const std::string& kind) {
    core::json::Json out = core::json::Json::object();
    for (const auto& row : context.store.Templates().Records(userId, kind))
        out[row.id] = core::json::Json::parse(row.body);
    return out;
}

}  // namespace server::routes
