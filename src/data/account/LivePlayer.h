#pragma once

#include "data/account/UserModel.h"
#include "data/server/LiveModel.h"

namespace data::account {

// Reply part of the calls whose reply updates the account record: "player" fills the live record in place.
struct LivePlayer {
    server::LiveModel<UserModel> player;

    void Resolve(platform::DiContainer& container) { player.Resolve(container); }
    template <class V>
    void Describe(V& v) {
        v("player", player);
    }
};

}  // namespace data::account
