#include "modules/zones/ZonesCreationDefaultService.h"

#include <utility>

#include "platform/log/Log.h"

namespace modules::zones {

ZonesCreationDefaultService::ZonesCreationDefaultService(
    std::shared_ptr<Primary::IZonesSystem> zonesSystem,
    std::shared_ptr<Secondary::IZonesInSceneService> zonesInSceneService, ViewInjector injectView)
    : _zonesSystem(std::move(zonesSystem)),
      _zonesInSceneService(std::move(zonesInSceneService)),
      _injectView(std::move(injectView)) {}

void ZonesCreationDefaultService::Create() {
    if (!_zonesSystem || !_zonesInSceneService) return;
    for (const auto& viewRef : _zonesInSceneService->FindZoneViewsInScene()) {
        const auto view = viewRef.Lock();
        if (!view) continue;
        if (_injectView) _injectView(viewRef);
        view->Initialize();
        const auto zone = _zonesSystem->Create(view->Id(), view->TemplateId());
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
