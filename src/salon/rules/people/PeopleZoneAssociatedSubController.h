#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class DiContainer;
}
namespace modules::people {
class PeopleController;
}
namespace modules::zones::Primary {
class IZonesSystem;
}

namespace salon::rules {

class VeskoPeopleController;
class VeskoZoneController;

// The one salon zone a person is associated with, mirrored in the model and in the machine's
// "AssociatedZoneId". The zone is held weakly.
class PeopleZoneAssociatedSubController {
  public:
    static constexpr std::string_view ASSOCIATED_ZONE_ID = "AssociatedZoneId";

    explicit PeopleZoneAssociatedSubController(VeskoPeopleController& person);

    void Inject(platform::DiContainer& container);

    void Initialize() { AssociateZone(nullptr); }
    void Dispose() { FreeZone(); }
    // Frees the zone held before; none clears the association on the machine and its sub-machines.
    void AssociateZone(const std::shared_ptr<VeskoZoneController>& zone);
    // Clears the machine's own variable only; its sub-machines keep theirs.
    void FreeZone();

    [[nodiscard]] std::shared_ptr<VeskoZoneController> AssociatedZone() const {
        return associatedZone_.lock();
    }
    [[nodiscard]] std::string LastAssociatedZoneId() const;
    [[nodiscard]] std::string CurrentAssociatedZoneId() const;

    std::shared_ptr<modules::zones::Primary::IZonesSystem> zonesSystem;

  private:
    [[nodiscard]] std::shared_ptr<VeskoPeopleController> Person() const;

    std::weak_ptr<modules::people::PeopleController> person_;
    std::weak_ptr<VeskoZoneController> associatedZone_;
    bool hasZone_ = false;
};

}  // namespace salon::rules
