/*
 * Walks the scene's views and makes the registry hold a zone for each usable one. Lost views are
 * passed over, and a failed creation is logged without stopping the rest; without a registry or
 * scene service nothing happens.
 */
#include "modules/zones/ZonesCreationDefaultService.h"

#include <utility>

#include "platform/log/Log.h"

namespace modules::zones {

ZonesCreationDefaultService::ZonesCreationDefaultService(
    std::shared_ptr<Primary::IZonesSystem> zonesSystem,
    std::shared_ptr<Secondary::IZonesInSceneService> zonesInSceneService, ViewInjector injectView)
    : zonesSystem_(std::move(zonesSystem)),
      zonesInSceneService_(std::move(zonesInSceneService)),
      injectView_(std::move(injectView)) {}

void ZonesCreationDefaultService::Create() {
    if (!zonesSystem_ || !zonesInSceneService_) return;
    for (const auto& viewRef : zonesInSceneService_->FindZoneViewsInScene()) {
        const auto view = viewRef.Lock();
        if (!view) continue;
        if (injectView_) injectView_(viewRef);
        view->Initialize();
        // An id already registered gives back its existing zone, so two views with the same id
        // share one; an empty id gives null.
        const auto zone = zonesSystem_->Create(view->Id(), view->TemplateId());
        if (!zone) {
            platform::Log::Error("Failed to create controller for zone view " + view->Id());
            continue;
        }
        // Before any save is loaded: a saved level replaces it.
        if (view->InitialLevel() > 0) zone->model()->level = view->InitialLevel();
        zone->BindView(viewRef);
    }
}

}  // namespace modules::zones
