/*
 * Turns the settings asset's JSON into records and binds them for the rest of the game. FromJson
 * starts from a fully defaulted set and replaces what the document provides; InstallBindings then
 * hands out those same shared pointers, so readers share one instance of each record. The people
 * pools and the effects do not pass through the JSON: their records are built at install time from
 * the installer's own fields.
 */
#include "salon/game/wiring/VeskoGeneralSettingsInstaller.h"

#include "core/kernel/SettingsJson.h"
#include "platform/di/DiContainer.h"
#include "platform/json/JsonDocument.h"

namespace salon::game {

namespace {

// The result is never null: an absent key, or a member that is a number, null or an array, gives a
// default-made T. For example {"timeSettings": 5} yields default time settings.
template <class T>
std::shared_ptr<T> Member(const nlohmann::ordered_json& document, const char* key) {
    const auto member = document.find(key);
    // The end test has to come first, since the end iterator must not be dereferenced.
    if (member == document.end() || !member->is_object()) return std::make_shared<T>();
    return std::make_shared<T>(T::FromJson(*member));
}

}  // namespace

VeskoGeneralSettings VeskoGeneralSettings::FromJson(const nlohmann::ordered_json& document) {
    VeskoGeneralSettings settings;
    // A document that is no object at all, such as null or an array, gives the defaults
    // throughout.
    if (!document.is_object()) return settings;
    settings.zonesSettings = Member<rules::VeskoZoneSettings>(document, "zonesSettings");
    settings.timeSettings = Member<modules::time::TimeServiceSettings>(document, "timeSettings");
    settings.saveSettings = Member<data::save::SaveSettings>(document, "saveSettings");
    settings.timersSettings = Member<rules::ZoneTimersSettings>(document, "timersSettings");
    settings.boostingSettings = Member<rules::BoostingSettings>(document, "boostingSettings");
    settings.awaySettings = Member<modules::away::AwayServiceSettings>(document, "awaySettings");
    // Here the fields are read straight into the record that the defaults already made, so the
    // selectSettings pointer is kept, not replaced as for the records above.
    if (const auto select = document.find("selectSettings");
        select != document.end() && select->is_object()) {
        constexpr std::string_view kAsset = "VeskoGeneralSettings.selectSettings";
        core::kernel::ReadSetting(*select, kAsset, "selectTotalTime",
                                  settings.selectSettings->selectTotalTime);
        core::kernel::ReadSetting(*select, kAsset, "selectStartTime",
                                  settings.selectSettings->selectStartTime);
    }
    return settings;
}

void VeskoGeneralSettingsInstaller::InstallBindings(platform::DiContainer& container) {
    // Without an asset a default set stands in, so the lines below can dereference records.
    const auto records = settings ? settings : std::make_shared<VeskoGeneralSettings>();
    container.Bind<modules::zones::Secondary::IZoneSettings>().FromInstance(
        std::static_pointer_cast<modules::zones::Secondary::IZoneSettings>(records->zonesSettings));
    // The pool setups are copied now; later edits of the installer's field do not reach the bound
    // record.
    auto pools = std::make_shared<rules::VeskoPeopleViewsPoolSettings>();
    pools->poolsSetup = peoplePoolsSetup;
    container.Bind<rules::VeskoPeopleViewsPoolSettings>().FromInstance(pools);
    container.Bind<modules::time::TimeServiceSettings>().FromInstance(records->timeSettings);
    container.Bind<data::save::SaveSettings>().FromInstance(records->saveSettings);
    container.Bind<rules::Secondary::IVeskoSelectSettings>().FromInstance(
        std::static_pointer_cast<rules::Secondary::IVeskoSelectSettings>(records->selectSettings));
    container.Bind<rules::ZoneTimersSettings>().FromInstance(records->timersSettings);
    auto vfx = std::make_shared<rules::VfxSettings>();
    vfx->effects = vfxEffects;
    container.Bind<rules::VfxSettings>().FromInstance(vfx);
    container.Bind<rules::BoostingSettings>().FromInstance(records->boostingSettings);
    container.Bind<modules::away::AwayServiceSettings>().FromInstance(records->awaySettings);
}

}  // namespace salon::game
