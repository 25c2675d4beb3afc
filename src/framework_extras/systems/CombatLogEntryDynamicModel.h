/*
 * Holds the plain values of one fight and offers them, name by name, to a visitor through
 * Describe. The defaults stand for fields that nobody has filled: empty texts and maps, 0 and
 * false.
 */
#pragma once

#include <map>
#include <string>

namespace framework_extras::systems {

// One fight of the player-against-player mode as the server sends it, seen from the local player's side;
// the keys are the field names.
class CombatLogEntryDynamicModel {
  public:
    virtual ~CombatLogEntryDynamicModel() = default;

    std::string id;
    int time = 0;
    std::string opponentId;
    std::string opponentNick;
    int opponentElo = 0;
    int opponentLevel = 0;
    std::string opponentClanId;
    std::string opponentClanName;
    std::map<std::string, std::string> opponentClanVisuals;
    std::string context;
    bool isVictory = false;
    int eloDelta = 0;
    std::map<std::string, int> resourceDeltas;
    std::map<std::string, int> itemDeltas;
    bool isDefense = false;
    bool isRevenge = false;
    bool isRevengeAvailable = false;

    // Passes each field by non-const reference, so the same list can serve a visitor that fills
    // the record and one that only reads it. A new field needs a line here as well, or no visitor
    // will see it. The visitor must accept strings, ints, bools and both map types.
    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("time", time);
        v("opponentId", opponentId);
        v("opponentNick", opponentNick);
        v("opponentElo", opponentElo);
        v("opponentLevel", opponentLevel);
        v("opponentClanId", opponentClanId);
        v("opponentClanName", opponentClanName);
        v("opponentClanVisuals", opponentClanVisuals);
        v("context", context);
        v("isVictory", isVictory);
        v("eloDelta", eloDelta);
        v("resourceDeltas", resourceDeltas);
        v("itemDeltas", itemDeltas);
        v("isDefense", isDefense);
        v("isRevenge", isRevenge);
        v("isRevengeAvailable", isRevengeAvailable);
    }
};

}  // namespace framework_extras::systems
