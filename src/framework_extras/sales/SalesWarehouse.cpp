/*
 * Links a sale to its in-app definition; a failed lookup stores null on the sale and returns
 * false.
 */
#include "framework_extras/sales/SalesWarehouse.h"

#include "data/gamedata/IGameStaticModel.h"

namespace framework_extras::sales {

bool SalesWarehouse::ResolveModelReferences(const Model& model) {
    // A null sale counts as resolved, since it has nothing to link.
    if (!model) return true;
    const auto id = model->InAppId();
    const auto inApp = gameData_ && id ? gameData_->GetInApp(*id) : nullptr;
    model->SetInApp(inApp);
    return inApp != nullptr;
}

}  // namespace framework_extras::sales
