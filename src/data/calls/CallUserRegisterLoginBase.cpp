/*
 * Takes a successful login or registration reply through to a loaded game-data document before the
 * caller hears the outcome. OnTerminatedOk stores the session and server time, then tries a copy
 * already at hand. Failing that, it holds the callbacks and goes on to the bucket download, and
 * from there to a refresh call to the server. The chain ends in ReportSuccess or
 * ReportMissingDocument, which both release the held callbacks.
 */
#include "data/calls/CallUserRegisterLoginBase.h"

#include <utility>

#include "core/json/UntypedValueJson.h"
#include "data/account/UserController.h"
#include "data/calls/CallGameDataRefresh.h"
#include "data/calls/CallReplyDocument.h"
#include "data/errors/ErrorCodes.h"
#include "data/gamedata/GameDataSource.h"
#include "data/server/CallFactory.h"
#include "data/server/CoreServerSettings.h"
#include "data/server/IGenericDownloader.h"
#include "data/server/ServerTimeController.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"

namespace data::calls {

void CallUserRegisterLoginBase::Inject(platform::DiContainer& container) {
    CallBase::Inject(container);
    player.Resolve(container);
    dynamicData.Resolve(container);
    gameData.Resolve(container);
    rankingData.TryResolve(container);
    serverTime_ = container.Resolve<server::ServerTimeController>();
    userController_ = container.Resolve<account::UserController>();
    serverSettings_ = container.Resolve<server::CoreServerSettings>();
    jsonSystem_ = container.Resolve<core::json::IJsonSystem>();
    genericDownloader_ = container.ResolveRef<server::IGenericDownloader>();
    callFactory_ = container.Resolve<server::CallFactory>();
}

void CallUserRegisterLoginBase::SetLang(std::string value) { AddParameter("lang", std::move(value)); }
void CallUserRegisterLoginBase::SetCountry(std::string value) { AddParameter("country", std::move(value)); }
void CallUserRegisterLoginBase::SetIDFA(std::string value) { AddParameter("IDFA", std::move(value)); }
void CallUserRegisterLoginBase::SetIDFV(std::string value) { AddParameter("IDFV", std::move(value)); }
void CallUserRegisterLoginBase::SetChats(std::vector<std::string> value) {
    AddParameter<std::vector<std::string>>("chats", std::move(value));
}

void CallUserRegisterLoginBase::OnTerminatedOk() {
    // Stored before the document is looked for, so the settings already have the new session if a
    // refresh call follows.
    if (serverSettings_) serverSettings_->set_session(session);
    if (serverTime_) serverTime_->SetServerReferenceTime(time_reference);
    CallReplyDocument target(*this);
    if (gameData && gameData->UseBundleInCache(target, gameDataBundle.bundleName, gameDataBundle.crc)) {
        // This path has not called HoldCallbacks, yet ReportSuccess still releases them, so the
        // release has to accept that nothing is held.
        ReportSuccess();
        return;
    }
    // The login is reported once the document has been fetched, after this attempt has ended.
    HoldCallbacks();
    DownloadDocument();
}

void CallUserRegisterLoginBase::DownloadDocument() {
    const std::string& name = gameDataBundle.bundleName;
    // The name becomes part of the bucket address; only a plain file name is fetched.
    if (!genericDownloader_ || !gamedata::GameDataSource::IsAcceptedName(name)) {
        if (genericDownloader_) {
            platform::Log::Warning(
                "#GameData# The announced game-data document name is not accepted; it is "
                "asked of the server instead.");
        }
        // The 0 means that no download was tried. The code only ends up in the log line written if
        // the refresh fails as well.
        RefreshGameData(0);
        return;
    }
    // The two parts are simply joined, so S3URL has to end with its own separator: "base/" and
    // "data.json" give "base/data.json".
    const std::string url = (serverSettings_ ? serverSettings_->S3URL() : std::string()) + name;
    // The callbacks share ownership of the call, which keeps it alive while the download is
    // pending.
    auto self = std::static_pointer_cast<CallUserRegisterLoginBase>(shared_from_this());
    genericDownloader_->DownloadText(
        url, kDownloadTries, 0.0f,
        [self](const std::string& content) { self->OnDocumentDownloaded(content); },
        [self](int code) { self->RefreshGameData(code); });
}

void CallUserRegisterLoginBase::OnDocumentDownloaded(const std::string& content) {
    CallReplyDocument target(*this);
    // The announced crc goes along with the text; a false result leads to the refresh, not
    // straight to a failed login.
    if (gameData && gameData->SetAndSave(target, gameDataBundle.bundleName, gameDataBundle.crc, content)) {
        ReportSuccess();
        return;
    }
    // A completed download that is not a readable document (an error page) is no document at all.
    RefreshGameData(0);
}

void CallUserRegisterLoginBase::RefreshGameData(int downloadCode) {
    auto refresh = callFactory_ ? callFactory_->Create<CallGameDataRefresh>() : nullptr;
    if (!refresh) {
        ReportMissingDocument(downloadCode);
        return;
    }
    // The id comes from the reply just read. After a registration it is the new account's id,
    // which FinishedOk has not yet stored on the device.
    refresh->SetIdUser(player ? player->id_user : std::string());
    auto self = std::static_pointer_cast<CallUserRegisterLoginBase>(shared_from_this());
    refresh->Call([self](server::CallBase&) { self->ReportSuccess(); },
                  [self, downloadCode](server::CallBase&) { self->ReportMissingDocument(downloadCode); });
}

// The order matters: FinishedOk updates and shows the account before the call ends and the held
// callbacks run. CallBase must be named, since a plain OnTerminatedOk would enter this class's
// override and start the document search again.
void CallUserRegisterLoginBase::ReportSuccess() {
    FinishedOk();
    CallBase::OnTerminatedOk();
    ReleaseHeldCallbacks();
}

void CallUserRegisterLoginBase::ReportMissingDocument(int downloadCode) {
    const std::string url =
        (serverSettings_ ? serverSettings_->S3URL() : std::string()) + gameDataBundle.bundleName;
    platform::Log::Error("FATAL ERROR: Unable to download gameData bundle " + url + " error code " +
                         std::to_string(downloadCode) + " and unable to get from server");
    // Without static data the game cannot start: the login fails, so start-up shows the error rather than
    // waiting for ever.
    result = errors::ErrorCodes::ResultCallError;
    errorCode = errors::ErrorCodes::ErrorDownloadingGameData;
    // By now result and errorCode describe the failure, replacing what the successful reply left
    // there, so whatever reads them from here on sees a failed call.
    OnTerminatedFail();
    ReleaseHeldCallbacks();
}

}  // namespace data::calls
