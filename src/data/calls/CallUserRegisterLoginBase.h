#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/account/UserModel.h"
#include "data/gamedata/IGameDynamicModel.h"
#include "data/gamedata/IGameStaticModel.h"
#include "data/records/ranking/IRankingData.h"
#include "data/server/CallBase.h"
#include "data/server/LiveModel.h"
#include "platform/objects/Ref.h"

namespace data::account {
class UserController;
}
namespace data::server {
class CallFactory;
class CoreServerSettings;
class IGenericDownloader;
class ServerTimeController;
}  // namespace data::server

namespace data::calls {

// The name and MD5 of the static game-data document a login reply announces.
struct GameDataBundle {
    std::string bundleName;
    std::string crc;  // lower-case hexadecimal MD5 of the document's text

    template <class V>
    void Describe(V& v) {
        v("bundleName", bundleName);
        v("crc", crc);
    }
};

// What a login and a registration share: the reply fills the account record, the player's state and
// (when sent) the static data in place; then the success path stores the session, sets the server clock
// and makes sure the announced game-data document is loaded (packaged copy, preferences cache, bucket
// download, or the server's "GameData/Refresh") before the login is reported done.
class CallUserRegisterLoginBase : public server::CallBase {
  public:
    static constexpr int kDownloadTries = 3;

    GameDataBundle gameDataBundle;
    std::string session;
    int time_reference = 0;
    server::LiveModel<account::UserModel> player;
    server::LiveModel<gamedata::IGameDynamicModel> dynamicData;
    server::LiveModel<gamedata::IGameStaticModel> gameData;
    server::LiveModel<records::ranking::IRankingData> rankingData;

    void Inject(platform::DiContainer& container);

    template <class V>
    void Describe(V& v) {
        CallBase::Describe(v);
        v("gameDataBundle", gameDataBundle);
        v("session", session);
        v("time_reference", time_reference);
        v("player", player);
        v("dynamicData", dynamicData);
        v("gameData", gameData);
        v("rankingData", rankingData);
    }

    void OnTerminatedOk() override;
    // Runs once the document is in place, before the caller hears of the success.
    virtual void FinishedOk() {}

    // Request parameters both calls send.
    void SetLang(std::string value);
    void SetCountry(std::string value);
    void SetIDFA(std::string value);
    void SetIDFV(std::string value);
    void SetChats(std::vector<std::string> value);

  protected:
    std::shared_ptr<server::ServerTimeController> serverTime_;
    platform::Ref<account::UserController> userController_;
    std::shared_ptr<server::CoreServerSettings> serverSettings_;
    std::shared_ptr<const core::json::IJsonSystem> jsonSystem_;
    platform::Ref<server::IGenericDownloader> genericDownloader_;
    std::shared_ptr<server::CallFactory> callFactory_;

  private:
    void DownloadDocument();
    void OnDocumentDownloaded(const std::string& content);
    void RefreshGameData(int downloadCode);
    void ReportSuccess();
    void ReportMissingDocument(int downloadCode);
};

}  // namespace data::calls
