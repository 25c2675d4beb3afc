#pragma once

#include <memory>
#include <string>

namespace modules::zones {
class SlotController;
}

namespace salon::rules {

class VeskoPeopleController;

// The one zone slot a person holds, if any.
class PeopleSlotSubController {
  public:
    static constexpr int NO_PERSON_ID = -1;

    explicit PeopleSlotSubController(VeskoPeopleController& person);

    void Initialize() { LastSlotAssociated.clear(); }
    void Dispose() { FreeCurrentSlot(); }

    // Frees the slot held before, then holds and associates this one.
    void LockSlot(const std::shared_ptr<modules::zones::SlotController>& slot);
    void FreeCurrentSlot();
    // Forgets the slot when it is the held one; frees it only while this person occupies it.
    void TryFreeSlot(const std::shared_ptr<modules::zones::SlotController>& slot);

    // "<zone id>_<slot type name>_<slot id, two digits at least>"; empty (logged) without a held slot.
    [[nodiscard]] std::string GetCurrentSlotCustomID() const;
    // The occupant of the slot the held slot depends on; NO_PERSON_ID (logged) without a held slot or
    // without a dependency.
    [[nodiscard]] int FindCurrentSlotDependencyPeople() const;

    [[nodiscard]] const std::shared_ptr<modules::zones::SlotController>& CurrentLockedSlot() const {
        return currentLockedSlot_;
    }

    std::string LastSlotAssociated;

    // The custom id of any slot; empty when the slot is none.
    [[nodiscard]] static std::string SlotCustomID(const modules::zones::SlotController& slot);

  private:
    [[nodiscard]] int PersonId() const;

    int personId_;
    std::shared_ptr<modules::zones::SlotController> currentLockedSlot_;
};

}  // namespace salon::rules
