// The options screen on a headless UI root: its switches read and write the device's preferences (kept in
// a database file, so a new run reads them back), the sign-in switch runs the link flow behind the loading
// popup, and the two buttons restore managers and open the support page.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/audio/MusicService.h"
#include "core/audio/SoundService.h"
#include "core/ui/ButtonBase.h"
#include "modules/managers/Primary/IManagerService.h"
#include "platform/localization/Localization.h"
#include "platform/prefs/SqlitePreferences.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/values/Random.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/ui/framework/UiRig.h"
#include "salon/ui/framework/popups/ErrorPopupController.h"
#include "salon/ui/framework/popups/GenericPopupController.h"
#include "salon/ui/framework/popups/LoadingPopupController.h"
#include "salon/ui/hud/VeskoMainMenu.h"
#include "salon/ui/menus/options/OptionsMenu.h"
#include "salon/ui/menus/options/OptionsMenuController.h"
#include "services/purchases/INativeInAppSystem.h"
#include "services/signin/EditorAuthenticationSystem.h"
#include "services/signin/IPlatformLinkService.h"
#include "services/support/IHelpSystem.h"

namespace salon::ui::menus {
namespace {

using framework::ToggleButton;
using platform::Ref;
using services::signin::LinkOutcome;

// The tests seed and read the stored sign-in under this key. They read it with a default of 0, so
// a file without the entry counts as signed out.
constexpr const char* kAuthenticated = "HasBeenAuthenticated";

// Answers every link request with the outcome set, and counts them.
struct ScriptedLink : services::signin::IPlatformLinkService {
    // The answer comes before LinkAccount returns, so whatever the callback does has already
    // happened when the caller goes on. The count goes up first, so it is right even while the
    // callback runs.
    void LinkAccount(std::function<void(LinkOutcome)> onDone) override {
        ++requests;
        onDone(outcome);
    }
    // The sign-in case of the reopening test never sets an outcome, so it runs with this default.
    LinkOutcome outcome = LinkOutcome::AlreadyLinked;
    int requests = 0;
};

// Only the questions page is counted. A support button wired to the conversation instead would
// leave faqs at 0 and fail the test.
struct CountingHelp : services::support::IHelpSystem {
    void ShowConversation() override {}
    void ShowFAQS() override { ++faqs; }
    int faqs = 0;
};

// Keeps each hired id in call order, duplicates included, and answers HasManager from the same
// list, so a second restore sees what the first one hired. The other methods do nothing or return
// empty values.
struct HiringLog : modules::managers::Primary::IManagerService {
    void Initialize() override {}
    void InitializeScene(modules::managers::Secondary::IManagersView&) override {}
    void Dispose() override {}
    void Load(const modules::managers::ManagerServicePersistentModel&) override {}
    modules::managers::ManagerServicePersistentModel Save() const override { return {}; }
    void HireManager(const std::string& managerId) override { hired.push_back(managerId); }
    float GetUnlockedManagerBonusByType(const std::string&) const override { return 0; }
    int GetUnlockedManagerCountByType(const std::string&) const override { return 0; }
    float GetManagerMaxBonusByType(const std::string&) const override { return 0; }
    bool HasManager(const std::string& managerId) const override {
        return std::ranges::find(hired, managerId) != hired.end();
    }
    std::vector<std::string> hired;
};

// A store that reports itself loaded from the start and whose one changing part is the bought set.
// The product, subscription and sku lists stay empty, so what is restored can depend only on
// HasPurchased.
struct BoughtSkus : services::purchases::INativeInAppSystem {
    std::shared_ptr<const services::purchases::InAppSettings> settings() const override { return nullptr; }
    const std::map<std::string, services::purchases::NativeInApp>& nativeInApps() const override {
        return products;
    }
    const std::map<std::string, std::shared_ptr<services::purchases::INativeSubscription>>&
    nativeSubcriptions() const override {
        return subscriptions;
    }
    bool areNativeInAppsLoaded() const override { return true; }
    services::purchases::PURCHASE_RESULT lastPurchaseResult() const override { return {}; }
    const std::string& receipt() const override { return empty; }
    const std::string& signature() const override { return empty; }
    bool isTestAccount() const override { return false; }
    const std::vector<std::string>& Skus() const override { return skus; }
    void Initialize() override {}
    void RequestInAppsData() override {}
    void Purchase(const std::string&, services::purchases::OnPurchase) override {}
    // Looks in the set at the moment of the call, so a test can change what was bought between two
    // clicks on the same screen.
    bool HasPurchased(const std::string& sku) override { return bought.contains(sku); }
    void SetUnclaimedDeliveryHandler(services::purchases::OnUnclaimedDelivery) override {}
    void ConfirmDelivery(const std::string&) override {}

    // These empty members exist because the getters return references, which need an object that
    // outlives the call.
    std::map<std::string, services::purchases::NativeInApp> products;
    std::map<std::string, std::shared_ptr<services::purchases::INativeSubscription>> subscriptions;
    std::vector<std::string> skus;
    std::set<std::string> bought;
    std::string empty;
};

// One run of the game's options: the UI root, the services over the preferences file, the three popups the
// sign-in flow uses and the options screen with its four widgets.
class OptionsRun {
  public:
    // Builds everything in dependency order: services over the one preferences object, popups,
    // screen, controller, and last the widgets' links back to the controller. Members with
    // initialisers of their own, such as link and store, already exist when the body starts.
    explicit OptionsRun(const std::filesystem::path& preferencesFile)
        : preferences(std::make_shared<platform::SqlitePreferences>(preferencesFile)) {
        // Both audio services store their mute state through the same preferences object, which is
        // how a later run over the same file can read it back.
        music = std::make_shared<core::audio::MusicService>(nullptr, preferences, random, nullptr);
        sound = std::make_shared<core::audio::SoundService>(nullptr, preferences);
        authentication = std::make_shared<services::signin::EditorAuthenticationSystem>(preferences);
        // Popup does more than return the view: it also fills the matching controller member,
        // which SetControllers needs further down. Leaving out one of these calls would register a
        // null controller.
        loading = Popup<framework::LoadingPopup, framework::LoadingPopupController>("LoadingPopup");
        generic = Popup<framework::GenericPopup, framework::GenericPopupController>("GenericPopup");
        error = Popup<framework::ErrorPopup, framework::ErrorPopupController>("ErrorPopup");
        // Has to come after the audio services, which it hands to the audio widget, and before the
        // controller is given the view it creates.
        BuildScreen();
        controller = std::make_shared<OptionsMenuController>();
        controller->InjectDependencies(view, Ref<core::ui::UISystem>(rig.ui));
        controller->InjectServices({.helpSystem = help,
                                    .uiSystem = rig.ui,
                                    .managersService = managers,
                                    .nativeInAppSystem = Ref<services::purchases::INativeInAppSystem>(store),
                                    .authenticationSystem = authentication,
                                    .linkService = link,
                                    .restartManager = {},
                                    .gameStaticModel = gameData,
                                    .localization = nullptr,
                                    .preferences = preferences});
        // The widgets need the controller and the controller needs the view, so this half of the
        // cycle is closed only once both exist. The sign-in widget gets the same preferences that
        // the tests inspect.
        signIn->InjectDependencies(controller, nullptr, nullptr, preferences);
        purchases->InjectDependencies(controller);
        support->InjectDependencies(controller);
        // The popups' controllers are registered together with the screen's, before Initialize, so
        // that the sign-in flow can find them through the UI system.
        rig.ui->SetControllers({controller, loadingController, genericController, errorController});
        rig.ui->Initialize();
    }

    // The steps after ShowMenu let the UI system finish opening, so callers can check the switches
    // straight away. Close does the same for hiding.
    void Open() {
        controller->ShowMenu();
        rig.Steps();
    }
    void Close() {
        controller->HideMenu();
        rig.Steps();
    }
    // A release on the switch, as the player's tap gives it.
    void Flip(const Ref<ToggleButton>& toggle) {
        // The target is the opposite of the present state, so the same call turns a switch on or
        // off. Tests that depend on the direction check IsOn first.
        toggle->Toggle(!toggle->IsOn(), false);
        rig.Steps();
    }
    // Looks for this very menu object, by address, anywhere in the stack. A screen underneath a
    // popup therefore still counts as open, which is why the options view and a message can both
    // be reported open.
    [[nodiscard]] bool IsOpen(const core::ui::Menu& menu) const {
        for (const auto& open : rig.ui->MenusStack())
            if (open.Get() == &menu) return true;
        return false;
    }

    // Declared first so that it is built before the members and helpers that use its world, root
    // and UI system, and destroyed after them. Keep it at the top.
    uitest::UiRig rig;
    // The fixed seed makes each run draw the same numbers. It is declared ahead of music, whose
    // constructor call receives it.
    platform::Random random{7};
    std::shared_ptr<platform::SqlitePreferences> preferences;
    std::shared_ptr<core::audio::MusicService> music;
    std::shared_ptr<core::audio::SoundService> sound;
    std::shared_ptr<services::signin::EditorAuthenticationSystem> authentication;
    std::shared_ptr<ScriptedLink> link = std::make_shared<ScriptedLink>();
    std::shared_ptr<CountingHelp> help = std::make_shared<CountingHelp>();
    std::shared_ptr<HiringLog> managers = std::make_shared<HiringLog>();
    std::shared_ptr<BoughtSkus> store = std::make_shared<BoughtSkus>();
    std::shared_ptr<game::VeskoGameStaticModel> gameData = std::make_shared<game::VeskoGameStaticModel>();
    Ref<framework::LoadingPopup> loading;
    Ref<framework::GenericPopup> generic;
    Ref<framework::ErrorPopup> error;
    // Filled by Popup as a side effect, according to the controller type it is called with.
    std::shared_ptr<framework::LoadingPopupController> loadingController;
    std::shared_ptr<framework::GenericPopupController> genericController;
    std::shared_ptr<framework::ErrorPopupController> errorController;
    Ref<OptionsMenu> view;
    Ref<AudioSettingsWidget> audio;
    Ref<PlatformSignInWidget> signIn;
    Ref<PurchaseWidget> purchases;
    Ref<SupportWidget> support;
    // The same buttons the widgets hold, repeated here as members of one type so that a test table
    // can name a switch by a pointer to member.
    Ref<ToggleButton> musicToggle, soundToggle, connectToggle;
    std::shared_ptr<OptionsMenuController> controller;

  private:
    // Adds a RectTransform only where the new object has none, so there is one to fetch afterwards
    // and no second one. Toggle relies on this when it reads the component back from the knob and
    // the two end points.
    Ref<platform::GameObject> Object(const std::string& name, const Ref<platform::GameObject>& parent) {
        auto object = rig.engine.world().CreateGameObject(name, parent);
        if (!object->GetComponent<platform::ui::RectTransform>())
            object->AddComponent<platform::ui::RectTransform>();
        return object;
    }
    // Makes a hidden popup under the root, joins its view to a new controller and returns the
    // view. The controller goes into the member of its own type.
    template <class TView, class TController>
    Ref<TView> Popup(const std::string& name) {
        auto object = rig.engine.world().CreateGameObject(name, rig.root);
        object->SetActive(false);
        auto popup = object->AddComponent<TView>();
        // The qualified name reaches the base menu's version even if the popup class declares an
        // InjectDependencies of its own, which would otherwise hide it.
        popup->framework::VeskoMenu::InjectDependencies(rig.ui, rig.sounds);
        auto popupController = std::make_shared<TController>();
        popupController->InjectDependencies(popup, Ref<core::ui::UISystem>(rig.ui));
        // With a plain if, all three assignments would have to compile for each controller type. A
        // new popup type needs its own branch here, or its controller ends up in no member.
        if constexpr (std::is_same_v<TController, framework::LoadingPopupController>)
            loadingController = popupController;
        if constexpr (std::is_same_v<TController, framework::GenericPopupController>)
            genericController = popupController;
        if constexpr (std::is_same_v<TController, framework::ErrorPopupController>)
            errorController = popupController;
        return popup;
    }
    // Builds a switch with its three child points: the knob that moves, and the places where it
    // rests when on and off. The background image sits on the switch's own object.
    Ref<ToggleButton> Toggle(const std::string& name, const Ref<platform::GameObject>& parent) {
        auto object = Object(name, parent);
        auto toggle = object->AddComponent<ToggleButton>();
        // SetField finds the member by its name in a string, so renaming one of these fields in
        // ToggleButton has to be repeated here.
        uitest::SetField(*toggle, "_switchTransform",
                         Object("Knob", object)->GetComponent<platform::ui::RectTransform>());
        uitest::SetField(*toggle, "_switchOnPoint",
                         Object("On", object)->GetComponent<platform::ui::RectTransform>());
        uitest::SetField(*toggle, "_switchOffPoint",
                         Object("Off", object)->GetComponent<platform::ui::RectTransform>());
        uitest::SetField(*toggle, "_backgroundImage", object->AddComponent<platform::ui::Image>());
        return toggle;
    }
    // Assembles the screen by hand, as a scene would: each widget gets its controls through its
    // fields, and the view then gets the four widgets.
    void BuildScreen() {
        auto object = Object("OptionsMenu", rig.root);
        // Switched off before any component is added, so the screen starts hidden and appears only
        // through ShowMenu.
        object->SetActive(false);
        view = object->AddComponent<OptionsMenu>();
        view->InjectDependencies(rig.ui, rig.sounds);
        auto audioObject = Object("Audio", object);
        audio = audioObject->AddComponent<AudioSettingsWidget>();
        // One assignment feeds both the widget and the run, so the tests flip the very button the
        // widget listens to.
        musicToggle = audio->musicToggleButton = Toggle("Music", audioObject);
        soundToggle = audio->soundToggleButton = Toggle("Sound", audioObject);
        audio->InjectDependencies(music, sound);
        auto signInObject = Object("SignIn", object);
        signIn = signInObject->AddComponent<PlatformSignInWidget>();
        connectToggle = signIn->connectToggleButton = Toggle("Connect", signInObject);
        signIn->descriptionLabel = Object("Description", signInObject)->AddComponent<platform::ui::Text>();
        signIn->androidLocalizationKey = "UI_SETTINGS_SIGNIN_DESC";
        purchases = Object("Purchases", object)->AddComponent<PurchaseWidget>();
        // The button is a sibling of the widget's object, not its child. The widget reaches it
        // through this field and not through the hierarchy; the support button is set up the same
        // way.
        purchases->restoreButton = Object("Restore", object)->AddComponent<core::ui::ButtonBase>();
        support = Object("Support", object)->AddComponent<SupportWidget>();
        support->supportButton = Object("SupportButton", object)->AddComponent<core::ui::ButtonBase>();
        // The view must hold its four widgets before the controller is given the view, which the
        // constructor ensures by calling BuildScreen first.
        uitest::SetField(*view, "_audioSettingsWidget", audio);
        uitest::SetField(*view, "_platformSignInWidget", signIn);
        uitest::SetField(*view, "_purchaseWidget", purchases);
        uitest::SetField(*view, "_supportWidget", support);
    }
};

class OptionsMenuTest : public ::testing::Test {
  public:
    // The file takes its name from the running test, so tests do not share preferences. Removing
    // it first clears what an aborted earlier run may have left; removing a file that does not
    // exist is no error.
    void SetUp() override {
        file = std::filesystem::path(::testing::TempDir()) /
               (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".prefs");
        std::filesystem::remove(file);
    }
    // Runs after the test body has ended, when its local runs, and the preferences they own, are
    // already destroyed.
    void TearDown() override { std::filesystem::remove(file); }
    std::filesystem::path file;
};

// Each switch, turned off, stays off when the screen opens again in the same run and in the next run of
// the game (the preferences file read back); turned on again, it stays on.
TEST_F(OptionsMenuTest, EverySwitchKeepsItsStateAcrossReopeningAndRestarting) {
    // The pointer to member lets one test body address the same switch in three different runs.
    // The isOn function asks the service or the stored value instead of the button, so a switch
    // that only looks right still fails.
    struct Case {
        const char* name;
        Ref<ToggleButton> OptionsRun::*toggle;
        std::function<bool(const OptionsRun&)> isOn;
    } cases[] = {
        {"music", &OptionsRun::musicToggle, [](const OptionsRun& run) { return !run.music->IsMuted(); }},
        {"sound", &OptionsRun::soundToggle, [](const OptionsRun& run) { return !run.sound->IsMuted(); }},
        {"sign-in", &OptionsRun::connectToggle,
         [](const OptionsRun& run) { return run.preferences->GetInt(kAuthenticated, 0) == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp clears the file only once per test, so each later case has to clear what the case
        // before it stored.
        std::filesystem::remove(file);
        {
            // Stores a signed-in device, since an empty file would start the sign-in switch off
            // and fail the first check for that case. The inner block ends this object's life
            // before the run opens the same file.
            platform::SqlitePreferences device(file);
            device.SetInt(kAuthenticated, 1);
        }
        {
            OptionsRun run(file);
            run.Open();
            ASSERT_TRUE((run.*c.toggle)->IsOn()) << "a fresh device: sound on, signed in as stored";
            run.Flip(run.*c.toggle);
            EXPECT_FALSE(c.isOn(run));
            // Reopening within the run checks that the screen reads the current state again when
            // it is shown.
            run.Close();
            run.Open();
            EXPECT_FALSE((run.*c.toggle)->IsOn()) << "reopened";
            run.Close();
        }
        {
            // The first run is gone by now and all services are new, so the file is the one thing
            // that can carry the state over.
            OptionsRun restarted(file);
            restarted.Open();
            EXPECT_FALSE((restarted.*c.toggle)->IsOn()) << "after a restart";
            EXPECT_FALSE(c.isOn(restarted));
            // Turning the sign-in on runs a real sign-in, which the editor system refuses unless
            // this flag is set. Music and sound need no such help, and neither did switching the
            // sign-in off.
            if (c.toggle == &OptionsRun::connectToggle) restarted.authentication->forceEditorSocial_ = true;
            restarted.Flip(restarted.*c.toggle);
            EXPECT_TRUE(c.isOn(restarted));
            restarted.Close();
        }
        // A third run proves that the second one wrote its change to the file. It lives until the
        // end of the loop's pass, so it is gone before the next case removes the file.
        OptionsRun again(file);
        again.Open();
        EXPECT_TRUE((again.*c.toggle)->IsOn()) << "switched back on, it stays on";
    }
}

// The HUD's settings button opens the screen through the UI system.
TEST_F(OptionsMenuTest, TheHudsSettingsButtonOpensTheScreen) {
    OptionsRun run(file);
    auto& world = run.rig.engine.world();
    const auto hudObject = world.CreateGameObject("MainMenu", run.rig.root);
    const auto hud = hudObject->AddComponent<hud::VeskoMainMenu>();
    hud->settingsButton =
        world.CreateGameObject("SettingsButton", hudObject)->AddComponent<core::ui::ButtonBase>();
    hud->framework::VeskoMenu::InjectDependencies(run.rig.ui, run.rig.sounds);
    // Comes after the button and the UI system are set and before the click: a handler attached
    // later would miss the click.
    hud->SubscribeToEvents();
    hud->settingsButton->onClick.Invoke();
    run.rig.Steps();
    EXPECT_TRUE(run.IsOpen(*run.view));
}

// A sign-in the platform refuses ends with the loading popup closed and the switch back off.
TEST_F(OptionsMenuTest, ARefusedSignInHidesTheLoadingPopupAndTurnsTheSwitchBackOff) {
    // Nothing is seeded, so the switch starts off, and forceEditorSocial_ is left alone, so the
    // sign-in is refused.
    OptionsRun run(file);
    run.Open();
    ASSERT_FALSE(run.connectToggle->IsOn());
    run.Flip(run.connectToggle);
    // Flip has already run some steps; these extra ones leave time for the loading popup to come
    // and go before the checks.
    run.rig.Steps(6);
    EXPECT_FALSE(run.IsOpen(*run.loading));
    EXPECT_FALSE(run.connectToggle->IsOn());
    // Linking is tried only after a successful sign-in, so a refusal must never reach the link
    // service.
    EXPECT_EQ(run.link->requests, 0);
    EXPECT_TRUE(run.IsOpen(*run.view));
}

// After a sign-in the link is checked once; each outcome closes the loading popup and shows its popup.
TEST_F(OptionsMenuTest, EachLinkOutcomeClosesTheLoadingPopupAndShowsItsMessage) {
    // The two flags say which message popup is expected. With CheckFailed both are false: the
    // loading popup closes and no message follows.
    struct Case {
        LinkOutcome outcome;
        bool generic, error;
    } cases[] = {
        {LinkOutcome::AlreadyLinked, true, false},
        {LinkOutcome::Linked, true, false},
        {LinkOutcome::LinkFailed, false, true},
        {LinkOutcome::CheckFailed, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        // Without this, the second case would find the 1 stored by the first, start switched on,
        // and Flip would sign out instead of asking for a link.
        std::filesystem::remove(file);
        OptionsRun run(file);
        run.authentication->forceEditorSocial_ = true;
        // Set before the flip because the scripted service answers inside the request itself.
        run.link->outcome = c.outcome;
        run.Open();
        run.Flip(run.connectToggle);
        run.rig.Steps(8);
        EXPECT_EQ(run.link->requests, 1);
        EXPECT_FALSE(run.IsOpen(*run.loading));
        EXPECT_EQ(run.IsOpen(*run.generic), c.generic);
        EXPECT_EQ(run.IsOpen(*run.error), c.error);
        // Holds for the failed outcomes too: signing in and linking are separate, and a failed
        // link does not undo the sign-in.
        EXPECT_TRUE(run.connectToggle->IsOn()) << "the switch shows the stored sign-in";
        EXPECT_EQ(run.preferences->GetInt(kAuthenticated, 0), 1);
    }
}

// Restoring hires the managers of the bought packs only; support opens the questions page.
TEST_F(OptionsMenuTest, RestoreHiresTheManagersOfBoughtPacksAndSupportOpensTheQuestions) {
    OptionsRun run(file);
    auto pack = std::make_shared<rules::VeskoInAppStaticModel>();
    pack->sku = "managers_pack";
    pack->managers = {"PROFITS_MANAGER_1", "REPUTATION_MANAGER_1"};
    auto other = std::make_shared<rules::VeskoInAppStaticModel>();
    other->sku = "other_pack";
    other->managers = {"PROFITS_MANAGER_2"};
    // The map key and the sku differ on purpose in this setup: the entry is called pack, while the
    // store knows managers_pack. Purchases are matched by sku.
    run.gameData->inApps.Set("pack", pack);
    run.gameData->inApps.Set("other", other);
    // An entry whose sku was never set has to be passed over without hiring anyone.
    run.gameData->inApps.Set("nosku", std::make_shared<rules::VeskoInAppStaticModel>());
    run.Open();

    // No steps are run between a click and its check, so the restore has to finish within the
    // click.
    run.purchases->restoreButton->onClick.Invoke();
    EXPECT_TRUE(run.managers->hired.empty()) << "nothing bought, nothing hired";
    run.store->bought = {"managers_pack"};
    run.purchases->restoreButton->onClick.Invoke();
    // Compares order as well as content: the bought pack's two managers as listed, and not
    // PROFITS_MANAGER_2 from the pack that was not bought.
    EXPECT_EQ(run.managers->hired, (std::vector<std::string>{"PROFITS_MANAGER_1", "REPUTATION_MANAGER_1"}));

    run.support->supportButton->onClick.Invoke();
    EXPECT_EQ(run.help->faqs, 1);
}

}  // namespace
}  // namespace salon::ui::menus
