/*
 * Moves the save text between the game and the server: Save and LoadServerCall use calls made by
 * the call factory, LoadWebRequest uses the HTTP client at an address built from the user id. Text
 * is compressed before sending and decompressed before a load callback sees it. The server calls
 * carry their callbacks inside the lambdas, while the bucket load keeps its callbacks and request
 * id in members, so a new bucket load has to cancel the old one first.
 */
#include "data/save/SaveRemoteServiceCore.h"

#include <utility>

#include "core/text/ZipWrapper.h"
#include "data/account/UserModel.h"
#include "data/save/CallLoadData.h"
#include "data/save/CallSaveData.h"
#include "data/server/CallFactory.h"
#include "data/server/CoreServerSettings.h"
#include "data/server/ServerTimeController.h"
#include "platform/di/DiContainer.h"
#include "platform/http/IHttpClient.h"

namespace data::save {
namespace {

// Allows only ASCII letters, digits, "_" and "-", because a "/", "." or "%" in the id could change
// the path it is put into. The explicit ranges do not depend on the locale, as std::isalnum does.
// An empty id is refused too.
bool IsAddressSafe(const std::string& id) {
    for (const char c : id) {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit && c != '_' && c != '-') return false;
    }
    return !id.empty();
}

}  // namespace

// The HTTP client is shared and may outlive this object, so a bucket request still running is
// cancelled here.
SaveRemoteServiceCore::~SaveRemoteServiceCore() { CancelBucketRequest(); }

void SaveRemoteServiceCore::Inject(platform::DiContainer& container) {
    callFactory_ = container.Resolve<server::CallFactory>();
    serverTimeController_ = container.Resolve<server::ServerTimeController>();
    serverSettings_ = container.Resolve<server::CoreServerSettings>();
    userModel_ = container.Resolve<account::UserModel>();
    http_ = container.Resolve<platform::IHttpClient>();
}

void SaveRemoteServiceCore::Save(const std::string& dataName, const std::string& contentToSave,
                                 OnSuccess onSaveSuccessFull, OnError onSaveError) {
    const auto call = callFactory_ ? callFactory_->Create<CallSaveData>() : nullptr;
    if (!call) {
        if (onSaveError) onSaveError("#Save# The save call could not be created.");
        return;
    }
    call->SetDataTime(serverTimeController_ ? serverTimeController_->GetServerTimestamp() : 0);
    call->SetDataName(dataName);
    call->SetBody(core::ZipWrapper::CompressString(contentToSave));
    // The lambdas hold copies of the callbacks and not this, so a reply does not need the service
    // to be alive.
    call->Call(
        [onSaveSuccessFull](server::CallBase&) {
            if (onSaveSuccessFull) onSaveSuccessFull();
        },
        [onSaveError](server::CallBase& failed) {
            if (onSaveError) onSaveError("#Save# SAVE CALL ERROR CODE: " + std::to_string(failed.errorCode));
        });
}

void SaveRemoteServiceCore::LoadServerCall(const std::string& dataName, OnLoaded onLoadSuccessFull,
                                           OnError onLoadError) {
    dataName_ = dataName;
    const auto call = callFactory_ ? callFactory_->Create<CallLoadData>() : nullptr;
    if (!call) {
        if (onLoadError) onLoadError("#Save# The load call could not be created.");
        return;
    }
    call->SetDataName(dataName);
    call->Call(
        [onLoadSuccessFull](server::CallBase& done) {
            // The cast relies on the finished call being the CallLoadData created above.
            const auto& reply = static_cast<CallLoadData&>(done);
            if (onLoadSuccessFull) onLoadSuccessFull(core::ZipWrapper::DecompressToString(reply.body));
        },
        [onLoadError](server::CallBase& failed) {
            if (onLoadError) onLoadError("#Save# LOAD CALL ERROR CODE: " + std::to_string(failed.errorCode));
        });
}

std::optional<std::string> SaveRemoteServiceCore::BuildBucketAddress(const std::string& dataName,
                                                                     std::string& error) const {
    if (!serverSettings_ || !userModel_) {
        error = "The bucket address needs the server settings and the account.";
        return std::nullopt;
    }
    const std::string& id = userModel_->id_user;
    const std::string& entryPoint = serverSettings_->EntryPoint();
    if (!IsAddressSafe(id)) {
        error = "The user id cannot be part of a bucket address.";
        return std::nullopt;
    }
    // Four characters must remain once the entry point's length is cut off: with an entry point of
    // 3 characters the id needs at least 7.
    if (id.size() < entryPoint.size() + 4) {
        error = "The user id is too short for a bucket address.";
        return std::nullopt;
    }
    // With an entry point of length 3 and the id "abc12345", s is "12345" and the folders are
    // 1/12/123/1234, followed by the full id and the data name.
    const std::string s = id.substr(entryPoint.size());
    const char* tree = serverSettings_->IsDebugBuild() ? "/test_user_data/" : "/user_data/";
    return serverSettings_->S3URL() + entryPoint + tree + s.substr(0, 1) + "/" + s.substr(0, 2) + "/" +
           s.substr(0, 3) + "/" + s.substr(0, 4) + "/" + id + "/" + dataName;
}

void SaveRemoteServiceCore::CancelBucketRequest() {
    if (webRequest_ != 0 && http_) http_->Cancel(webRequest_);
    webRequest_ = 0;
}

void SaveRemoteServiceCore::LoadWebRequest(const std::string& dataName, OnLoaded onLoadSuccess,
                                           OnError onLoadError) {
    // The old request is cancelled before its callbacks are replaced, since the reply handler runs
    // whatever callbacks the members hold at that moment.
    CancelBucketRequest();
    onS3LoadSuccess_ = std::move(onLoadSuccess);
    onS3LoadError_ = std::move(onLoadError);
    dataName_ = dataName;

    std::string error;
    const auto address = BuildBucketAddress(dataName, error);
    if (!address || !http_) {
        if (!address && error.empty()) error = "No bucket address.";
        if (address) error = "No HTTP client for the bucket.";
        // Both members are emptied before the callback runs, so a new load started from inside it
        // does not lose its own callbacks.
        const auto onError = std::exchange(onS3LoadError_, nullptr);
        onS3LoadSuccess_ = nullptr;
        if (onError) onError(error);
        return;
    }
    // A reply that comes after destruction finds the weak pointer expired and is dropped. This
    // needs the service to be owned by a shared_ptr; otherwise lock gives null and no callback
    // ever runs.
    const std::weak_ptr<SaveRemoteServiceCore> weak = weak_from_this();
    webRequest_ = http_->Get(*address, [weak](const platform::HttpResponse& response) {
        const auto self = weak.lock();
        if (!self) return;
        // Released before the callbacks run: they may start the next load.
        self->webRequest_ = 0;
        const auto onSuccess = std::exchange(self->onS3LoadSuccess_, nullptr);
        const auto onError = std::exchange(self->onS3LoadError_, nullptr);
        if (response.networkError) {
            if (onError) onError(response.errorText);
        } else if (response.statusCode < 200 || response.statusCode >= 300) {
            // Any status outside 200 to 299 is an error, so the body of a 304 or 404 is never
            // taken for a save.
            if (onError) onError("HTTP error " + std::to_string(response.statusCode));
        } else if (onSuccess) {
            onSuccess(core::ZipWrapper::DecompressToString(response.body));
        }
    });
}

}  // namespace data::save
