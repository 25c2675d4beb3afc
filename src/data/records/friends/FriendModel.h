#pragma once

#include <memory>
#include <string_view>

#include "core/json/JsonDocumentUnit.h"
#include "core/json/JsonRecordUnit.h"
#include "data/records/IdTable.h"
#include "data/records/friends/Friend.h"
#include "platform/reactive/ReactiveProperty.h"

namespace data::records::friends {

// The player's friend list. Reading into an existing record merges "friends" key by key (friends the text
// lacks stay) and sets the "friendsCount" observable, notifying its subscribers on a change.
class FriendModel {
  public:
    virtual ~FriendModel() = default;

    IdTable<std::shared_ptr<Friend>> friends;  // by nickname
    int last_refresh = 0;                      // Unix seconds
    platform::IntReactiveProperty friendsCount{0};

    // The entry under that nickname, or none; never adds an entry.
    [[nodiscard]] std::shared_ptr<Friend> GetFriendByNick(std::string_view nick) const {
        const auto it = friends.find(nick);
        return it == friends.end() ? nullptr : it->second;
    }

    template <class V>
    void Describe(V& v) {
        v("friends", friends);
        v("last_refresh", last_refresh);
        v("friendsCount", friendsCount);
    }
};

}  // namespace data::records::friends

SALON_JSON_RECORD_IN_OWN_UNIT(data::records::friends::FriendModel);
SALON_JSON_DOCUMENT_IN_OWN_UNIT(data::records::friends::FriendModel);
