/*
 * Carries suggested friends, the time of their last refresh and an observable count through one
 * Describe.
 */
#pragma once

#include <memory>

#include "core/json/JsonRecordUnit.h"
#include "data/records/IdTable.h"
#include "data/records/friends/Friend.h"
#include "platform/reactive/ReactiveProperty.h"

namespace data::records::friends {

// The friends the server suggests, with the same members as FriendModel.
class SuggestedFriendsModel {
  public:
    virtual ~SuggestedFriendsModel() = default;

    IdTable<std::shared_ptr<Friend>> friends;
    int last_refresh = 0;
    platform::IntReactiveProperty friendsCount{0};

    template <class V>
    void Describe(V& v) {
        v("friends", friends);
        v("last_refresh", last_refresh);
        v("friendsCount", friendsCount);
    }
};

}  // namespace data::records::friends

// Only a record unit is announced here, while FriendModel also has a document unit.
SALON_JSON_RECORD_IN_OWN_UNIT(data::records::friends::SuggestedFriendsModel);
