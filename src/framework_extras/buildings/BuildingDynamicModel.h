#pragma once

#include "data/records/templates/BuildingDynamicModel.h"

namespace framework_extras::buildings {

// The engine works on the game data's own record, so a record read from the game data drives it unchanged.
using BuildingDynamicModel = data::records::templates::BuildingDynamicModel;

}  // namespace framework_extras::buildings
