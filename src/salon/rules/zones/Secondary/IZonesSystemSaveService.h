#pragma once

#include <map>
#include <memory>
#include <string>

#include "salon/rules/zones/VeskoZonePersistentModel.h"

namespace salon::rules::Secondary {

// The save port of all salon zones; implemented by the game.
class IZonesSystemSaveService {
  public:
    using Records = std::map<std::string, std::shared_ptr<VeskoZonePersistentModel>>;

    virtual ~IZonesSystemSaveService() = default;
    // False while Load runs and before the first Load has returned: loading never triggers a save.
    [[nodiscard]] virtual bool SaveAllowed() const = 0;
    // Loads every salon zone whose id is a key; zones without a record keep their state.
    virtual void Load(const Records& records) = 0;
    // One record per built salon zone and per zone whose build is running; other zones are not saved.
    [[nodiscard]] virtual Records Save() = 0;
};

}  // namespace salon::rules::Secondary
