/*
 * Sends an id and a time to the evolve route and reads back a message and an id beside the live
 * dynamic data.
 */
#pragma once

#include <string>
#include <utility>

#include "data/gamedata/LiveDynamicData.h"
#include "data/server/CallWithReply.h"

namespace data::calls::templates {

// Evolves a character into its evolution target.
class CallCharacterEvolve : public server::CallAt<CallCharacterEvolve, "/CharacterService/EvolveCharacter",
                                                  server::CallSessionAtCreation, gamedata::LiveDynamicData> {
  public:
    std::string message;
    std::string id;

    // Goes out as decimal text under a lower-case key, where the building calls use "Time".
    void SetTime(int value) { AddParameter("time", std::to_string(value)); }
    void SetId(std::string value) { AddParameter("id", std::move(value)); }

    template <class V>
    void Describe(V& v) {
        // This Describe hides the inherited one, so without this line the base fields would not be
        // visited.
        ReplyBase::Describe(v);
        v("message", message);
        v("id", id);
    }
};

}  // namespace data::calls::templates

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::templates::CallCharacterEvolve);
