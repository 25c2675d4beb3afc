// Card-pack spins in the real game against its local server, from a new game: a spin the player cannot pay
// shows the purchase error and changes no card; the free spin opens a pack whose card levels up an employee,
// whose card-driven bonuses then count.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "core/app/Application.h"
#include "modules/cards/CardController.h"
#include "modules/cards/Primary/ICardsService.h"
#include "platform/log/LogCapture.h"
#include "salon/game/GameplayProbe.h"
#include "salon/game/LocalGameRig.h"
#include "salon/game/cards/VeskoGachaSpinService.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/employees/bonus/BonusRuntimeModel.h"
#include "salon/rules/employees/bonus/EmployeesBonusService.h"
#include "salon/ui/framework/VeskoUISystem.h"
#include "salon/ui/framework/popups/ErrorPopupController.h"
#include "salon/ui/framework/popups/LoadingPopupController.h"
#include "salon/ui/menus/gacha/GachaCardInfoWidget.h"
#include "salon/ui/menus/gacha/GachaMenu.h"
#include "salon/ui/menus/gacha/GachaMenuController.h"

namespace salon::game::cards {
namespace {

using core::app::Application;

class GachaSpinInGameTest : public ::testing::Test {
  public:
    void SetUp() override {
        ASSERT_TRUE(rig.started);
        ASSERT_TRUE(application.Boot());
        ASSERT_TRUE(gametest::FramesUntilGameplay(application));
        container = gametest::GameContainer(application);
        ASSERT_TRUE(container);
        spins = container->TryResolve<VeskoGachaSpinService>();
        cards = container->TryResolve<modules::cards::Primary::ICardsService>();
        ui = container->TryResolveRef<ui::framework::VeskoUISystem>().Get();
        ASSERT_TRUE(spins && cards && ui);
    }

    // 60 Hz frames until `done` holds, at most 20 s of real time: the local server answers in real time.
    bool FramesUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            application.Frame(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    [[nodiscard]] int Level(const std::string& card) const {
        const auto controller = cards->Find(card);
        return controller ? controller->Model->level : -1;
    }
    template <class TController>
    [[nodiscard]] bool IsOpen() const {
        const auto controller = ui->Controller<TController>();
        const auto view = controller ? controller->menu.Get() : nullptr;
        return view && view->IsVisible;
    }

    platform::LogCapture log;
    gametest::LocalGameRig rig;
    Application application{rig.options, rig.connection.Registration()};
    std::shared_ptr<platform::DiContainer> container;
    std::shared_ptr<VeskoGachaSpinService> spins;
    std::shared_ptr<modules::cards::Primary::ICardsService> cards;
    ui::framework::VeskoUISystem* ui = nullptr;
};

TEST_F(GachaSpinInGameTest, AnUnpaidSpinShowsTheErrorAndTheFreeSpinLevelsAnEmployeesCard) {
    const auto bonuses = container->TryResolve<rules::EmployeesBonusService>();
    const auto runtime = container->TryResolve<rules::BonusRuntimeModel>();
    const auto data = container->TryResolve<VeskoGameStaticModel>();
    const auto currency = container->TryResolve<rules::ICurrencyService>();
    ASSERT_TRUE(bonuses && runtime && data && currency);
    const auto hairMoney = data->GetBonus("BONUS_ANA_HAIR_MONEY");
    ASSERT_TRUE(hairMoney);
    // A new game: every card at level 0, so no employee level is unlocked by cards.
    for (const char* card : {"EMPLOYEE_ANA", "EMPLOYEE_LEO", "EMPLOYEE_NINA"}) EXPECT_EQ(Level(card), 0);
    EXPECT_EQ(runtime->employeesUnlockedLevels.count("EMPLOYEE_ANA"), 0u);
    EXPECT_FLOAT_EQ(bonuses->CalculateBonusPercentage(*hairMoney, "EMPLOYEE_ANA"), 0.0f);
    const int gems = currency->GemsAmount();
    ASSERT_LT(gems, 60) << "the new player cannot pay a card pack";

    spins->ThrowGacha("card_pack");
    ASSERT_TRUE(FramesUntil([&] { return IsOpen<ui::framework::ErrorPopupController>(); }));
    EXPECT_FALSE(IsOpen<ui::framework::LoadingPopupController>());
    for (const char* card : {"EMPLOYEE_ANA", "EMPLOYEE_LEO", "EMPLOYEE_NINA"}) EXPECT_EQ(Level(card), 0);
    EXPECT_EQ(currency->GemsAmount(), gems);
    ui->Controller<ui::framework::ErrorPopupController>()->OnContinueButtonClicked();
    ASSERT_TRUE(FramesUntil([&] { return !IsOpen<ui::framework::ErrorPopupController>(); }));

    // The free spin gives the quick cut's fragments: its card levels up and unlocks Ana's level.
    spins->ThrowGacha("card_pack_free");
    ASSERT_TRUE(FramesUntil([&] { return Level("EMPLOYEE_ANA") > 0; }));
    ASSERT_TRUE(FramesUntil([&] { return !IsOpen<ui::framework::LoadingPopupController>(); }));
    EXPECT_FALSE(IsOpen<ui::framework::ErrorPopupController>());
    EXPECT_EQ(Level("EMPLOYEE_ANA"), 1);
    EXPECT_GT(runtime->employeesUnlockedLevels["EMPLOYEE_ANA"], 0);
    EXPECT_GT(bonuses->CalculateBonusPercentage(*hairMoney, "EMPLOYEE_ANA"), 0.0f);
    EXPECT_EQ(Level("EMPLOYEE_LEO"), 0) << "the free spin gives only the quick cut";
    EXPECT_TRUE(log.Contains("#Cards# Launching spin card_pack_free"));

    // The result screen shows the one card that gained fragments, with its employee's name, and the
    // continue button closes it.
    using ui::menus::gacha::GachaMenuController;
    ASSERT_TRUE(FramesUntil([&] { return IsOpen<GachaMenuController>(); }));
    const auto result = ui->Controller<GachaMenuController>();
    const auto info = result->menu->gachaCardInfoWidget;
    ASSERT_TRUE(info && info->nameLabel);
    EXPECT_EQ(info->nameLabel->text, "Ana");
    result->OnContinueButtonClicked();
    ASSERT_TRUE(FramesUntil([&] { return !IsOpen<GachaMenuController>(); }));
}

}  // namespace
}  // namespace salon::game::cards
