#include <optional>
#include <string>

#include "data/errors/ErrorCodes.h"
#include "server/protocol/Names.h"
#include "server/routes/Routes.h"

namespace server::routes {

namespace {

using data::errors::ErrorCodes;
using protocol::Reply;

struct SaveDataRequest {
    std::optional<std::string> data_time;
    std::optional<std::string> data_name;
    std::optional<std::string> body;

    template <class V>
    void Describe(V& v) {
        v("data_time", data_time);
        v("data_name", data_name);
        v("body", body);
    }
};

struct LoadDataRequest {
    std::optional<std::string> data_name;

    template <class V>
    void Describe(V& v) {
        v("data_name", data_name);
    }
};

}  // namespace

Reply SaveSaveData(RouteContext& context) {
    const auto request = context.Read<SaveDataRequest>();
    long long dataTime = 0;
    const std::string& name = Required(request.data_name, "data_name");
    if (!protocol::ParseUnixSeconds(Required(request.data_time, "data_time"), dataTime) ||
        !protocol::IsDataName(name)) {
        return Reply::Refused(ErrorCodes::BadParameters);
    }
    // A save older than the one stored (a replayed request, or a device behind the others) would roll the
    // player back: it is turned down and the newer save kept. One of the same second is the client's
    // next save.
    if (const auto stored = context.store.FindSave(context.userId, name);
        stored && dataTime < stored->dataTime)
        return Reply::Refused(ErrorCodes::BadParameters);
    // The body is the client's compressed save: stored and served back byte for byte, never read.
    context.store.PutSave(context.userId, name, storage::SaveRow{dataTime, Required(request.body, "body")});
    context.store.SetDataSaveTime(context.userId, dataTime);
    return Reply::Ok();
}

Reply SaveLoadData(RouteContext& context) {
    const auto request = context.Read<LoadDataRequest>();
    const std::string& name = Required(request.data_name, "data_name");
    if (!protocol::IsDataName(name)) return Reply::Refused(ErrorCodes::BadParameters);
    const auto save = context.store.FindSave(context.userId, name);
    // Nothing stored under the name is no server fault: the call fails with the general none code.
    if (!save) return Reply::Refused(ErrorCodes::None);
    core::json::Json members = core::json::Json::object();
    members["body"] = save->body;
    return Reply::Ok(std::move(members));
}

}  // namespace server::routes
