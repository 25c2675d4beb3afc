#pragma once

// The salon in play for the benchmarks that measure a game frame or its drawing.

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "BenchFiles.h"
#include "app/salon/LocalServerStarter.h"
#include "core/app/AppOptions.h"
#include "core/app/Application.h"
#include "data/save/SeedLocalSave.h"
#include "platform/assets/Resources.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/objects/World.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/scenes/SceneManager.h"
#include "salon/game/GameServerConnection.h"
#include "salon/game/city/PeopleSpawnService.h"
#include "salon/game/root/GameSystem.h"
#include "salon/rules/clients/Primary/IClientsSystem.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"
#include "salon/rules/employees/Secondary/IEmployeesPorts.h"
#include "salon/rules/people/VeskoPeopleStaticModel.h"
#include "salon/ui/wiring/UiComponents.h"

namespace bench {

// The game booted from the returning player's save against the local server, in play with a crowd of
// clients (500 by default, spread over the road) and up to 20 employees; optionally 500 synthetic clients
// and 20 employees as figure meshes on the salon floor, which Step moves. A crowd of 0 leaves the salon
// to the clients its own spawner sends.
class SalonInPlay {
  public:
    SalonInPlay()
        : path_(std::filesystem::temp_directory_path() / ("salon-draw-bench-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
    }
    ~SalonInPlay() {
        application_.reset();
        connection_.Close();
        std::filesystem::remove_all(path_);
    }

    // The save stamped as written just now: a save from long ago opens the welcome-back screen over the
    // salon, which is not what the salon's figures measure.
    static std::string SavedNow(const std::string& text) {
        auto document = nlohmann::ordered_json::parse(text, nullptr, false);
        if (!document.is_object()) return {};
        const auto now = static_cast<std::int64_t>(std::time(nullptr));
        document["timestamp"] = now;
        if (const auto cities = document.find("cities"); cities != document.end() && cities->is_object())
            for (auto& city : *cities)
                if (city.is_object()) city["timestamp"] = now;
        return document.dump();
    }

    // Empty when it is running, else what failed.
    std::string Start(bool synthetic, std::size_t crowd = 500) {
        crowd_ = crowd;
        platform::Resources::SetRoot(SALON_ASSETS_DIR);
        options_.dataDir = path_ / "data";
        const auto save =
            SavedNow(bench::ReadFile(std::filesystem::path(SALON_ASSETS_DIR) / ".." / "tests" / "salon" /
                                     "game" / "fixtures" / "ReturningPlayerSave.json"));
        if (!connection_.Open(options_)) return "the local server did not start";
        if (save.empty() || !data::save::WriteLocalSaveDocument(save, options_.dataDir).empty())
            return "the save could not be written";
        application_ = std::make_unique<core::app::Application>(options_, connection_.Registration());
        if (!application_->Boot()) return "the game could not boot";
        platform::Ref<salon::game::root::GameSystem> root;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline && !(root && root->IsGameplayRunning)) {
            application_->Frame(1.0f / 60.0f);
            const auto container = Container();
            root = container ? container->TryResolve<salon::game::root::GameSystem>() : nullptr;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!root || !root->IsGameplayRunning) return "gameplay did not start";
        const auto container = Container();
        clients_ = container->TryResolve<salon::rules::IClientsSystem>();
        spawner_ = container->TryResolve<salon::game::city::PeopleSpawnService>();
        const auto employees = container->TryResolve<salon::rules::IEmployeesSystem>();
        const auto staff = container->TryResolve<salon::rules::Secondary::IEmployeesSpawnService>();
        if (!clients_ || !spawner_ || !employees || !staff) return "the salon's systems are missing";
        employees_ = employees->TotalEmployeesWorking();
        for (int i = 0; employees_ < 20 && i < 100; ++i) {
            const auto& records = employees->Employees();
            if (records.empty()) break;
            if (staff->SpawnEmployee(records[static_cast<std::size_t>(i) % records.size()]->id)) ++employees_;
        }
        // The crowd arriving over 20 s, then 20 s more so that they spread over the road.
        for (int i = 0; i < 60 * 40; ++i) {
            if (i < 60 * 20 && i % 2 == 0 && clients_->Clients().size() < crowd_) spawner_->SpawnNewClient();
            Step();
        }
        if (synthetic) AddSyntheticPeople();
        return {};
    }

    // One game frame, the clients kept at the crowd and the synthetic people a step further.
    void Step() {
        auto& input = application_->engine().input();
        // A tap every 30 s keeps the idle restart away.
        if (frame_ % 1800 == 0) input.PressMouseButton(0);
        if (frame_ % 1800 == 1) input.ReleaseMouseButton(0);
        ++frame_;
        while (clients_->Clients().size() < crowd_) spawner_->SpawnNewClient();
        application_->Frame(1.0f / 60.0f);
        const float t = static_cast<float>(frame_) / 60.0f;
        for (std::size_t i = 0; i < people_.size(); ++i) {
            const float phase = static_cast<float>(i) * 0.37f;
            people_[i]->transform().SetPosition(
                {-8.0f + static_cast<float>(i % 25) * 0.65f + 0.3f * std::sin(t + phase), 0,
                 -2.0f + static_cast<float>(i / 25) * 0.7f + 0.3f * std::cos(t + phase)});
        }
    }

    platform::Engine& engine() { return application_->engine(); }
    core::app::Application& application() { return *application_; }
    // The game scene's container; none before the scene is entered.
    std::shared_ptr<platform::DiContainer> Container() {
        const auto scene = application_->engine().scenes().GetSceneByName("Game");
        return scene ? scene->container() : nullptr;
    }
    double clients() const { return static_cast<double>(clients_->Clients().size()); }
    double employees() const { return employees_; }

  private:
    void AddSyntheticPeople() {
        auto& world = application_->engine().world();
        const auto crowd = world.CreateGameObject("Synthetic People");
        for (int i = 0; i < 520; ++i) {
            const bool employee = i >= 500;
            auto person = world.CreateGameObject(employee ? "Employee" : "Client", crowd);
            auto renderer = person->AddComponent<platform::rendering::MeshRenderer>(
                std::make_shared<platform::rendering::Material>(employee ? "Employee" : "Client"));
            renderer->shape = platform::rendering::MeshShape::Figure;
            renderer->center = {0, 0.9f, 0};
            renderer->size = {0.5f, 1.8f, 0.5f};
            people_.push_back(person);
        }
    }

    std::filesystem::path path_;
    core::app::AppOptions options_;
    salon::game::GameServerConnection connection_{app::salon::StartLocalGameServer,
                                                  salon::ui::RegisterUiComponents};
    std::unique_ptr<core::app::Application> application_;
    std::shared_ptr<salon::rules::IClientsSystem> clients_;
    std::shared_ptr<salon::game::city::PeopleSpawnService> spawner_;
    std::vector<platform::Ref<platform::GameObject>> people_;
    std::size_t crowd_ = 500;
    int employees_ = 0;
    long frame_ = 0;
};

}  // namespace bench
