/*
 * Looks up a static record by template id and wraps it in a runtime zone model that shares
 * ownership of it.
 */
#include "salon/rules/zones/VeskoZoneModelFactory.h"

#include "core/debug/Debug.h"
#include "salon/rules/zones/VeskoZoneModel.h"

namespace salon::rules {

std::shared_ptr<modules::zones::ZoneModel> VeskoZoneModelFactory::Create(const std::string& id,
                                                                         const std::string& templateId) {
    const auto record = staticModelService_ ? staticModelService_->FindZoneStaticModel(templateId) : nullptr;
    // The cast yields null for a record of another type and for a null record, so the one check
    // below also covers an unknown template and an unset service.
    auto salonRecord = std::dynamic_pointer_cast<const VeskoZoneStaticModel>(record);
    if (!salonRecord) {
        core::Debug::LogError("#Zones# Failed to create zone model " + id + ". No static model " +
                              templateId + " found.");
        return nullptr;
    }
    return std::make_shared<VeskoZoneModel>(id, std::move(salonRecord));
}

}  // namespace salon::rules
