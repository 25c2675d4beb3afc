#pragma once

#include <string_view>

#include "data/gamedata/IGameDataTarget.h"
#include "data/server/CallBase.h"

namespace data::calls {

// Reads a game-data document into a call as if it were the call's reply: the document's "gameData" fills
// the call's live static data, and any other member the document holds fills the call's member of that
// name.
class CallReplyDocument final : public gamedata::IGameDataTarget {
  public:
    explicit CallReplyDocument(server::CallBase& call) : call_(call) {}
    [[nodiscard]] bool Populate(const core::json::IJsonSystem& json, std::string_view content) override {
        return call_.PopulateReply(json, content);
    }

  private:
    server::CallBase& call_;
};

}  // namespace data::calls
