#pragma once

#include <memory>
#include <string>

#include "core/assets/ISceneFinderService.h"
#include "modules/city/CityModel.h"
#include "modules/city/Secondary/ICityEventListener.h"
#include "modules/city/Secondary/ICityPersistentDataService.h"
#include "modules/city/Secondary/ICitySceneService.h"
#include "modules/city/Secondary/ICityView.h"
#include "modules/city/Secondary/ICityZonesService.h"
#include "modules/time/Primary/ITimeService.h"
#include "platform/objects/Ref.h"
#include "platform/routines/TaskRunner.h"

namespace modules::city {

// One city: its model and, while its scene is loaded, the scene's city view. Loading the scene creates
// its zones, finds the view, registers the view's time-scheduled elements and loads the city's saved data.
class CityController : public std::enable_shared_from_this<CityController> {
  public:
    static constexpr const char* CITY_TAG = "CityView";

    struct Ports {
        std::shared_ptr<platform::TaskRunner> tasks;
        std::shared_ptr<Secondary::ICitySceneService> sceneLoader;
        std::shared_ptr<Secondary::ICityEventListener> eventListener;  // may be none
        std::shared_ptr<Secondary::ICityPersistentDataService> persistentLoadService;
        std::shared_ptr<time::Primary::ITimeService> timeService;
        std::shared_ptr<core::ISceneFinderService> sceneFinder;
        std::shared_ptr<Secondary::ICityZonesService> cityZonesService;
    };

    CityController(std::shared_ptr<CityModel> model, Ports ports);
    virtual ~CityController() = default;

    [[nodiscard]] const std::shared_ptr<CityModel>& Model() const { return model_; }
    [[nodiscard]] const platform::Ref<Secondary::ICityView>& View() const { return view_; }
    // "C" and the city number with at least two digits.
    [[nodiscard]] std::string CityCode() const;

    virtual void Initialize() {}
    virtual void Dispose() {}
    platform::Task<> InitializeScene();
    platform::Task<> DisposeScene();
    void Tick(float deltaTime);
    void SetupView();
    void RegisterTimeScheduledElements(Secondary::ICityView& cityView);
    void UnregisterTimeScheduledElements(Secondary::ICityView& cityView);

  private:
    std::shared_ptr<CityModel> model_;
    Ports ports_;
    platform::Ref<Secondary::ICityView> view_;
};

}  // namespace modules::city
