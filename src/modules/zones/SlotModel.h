#pragma once

namespace modules::zones {

// The state of one slot: which person is associated and whether that person stands in it.
struct SlotModel {
    static constexpr int NO_PERSON_ID = -1;

    SlotModel(int id_, int type_) : id(id_), type(type_) {}

    int id = 0;    // index in the zone view's slot list
    int type = 0;  // the slot view's type when the slot was made
    int personId = NO_PERSON_ID;
    bool isPersonInSlot = false;

    [[nodiscard]] bool IsFree() const { return personId == NO_PERSON_ID; }
};

}  // namespace modules::zones
