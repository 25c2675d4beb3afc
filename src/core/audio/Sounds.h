/*
 * Gives the framework's effect clips compile-time names, so callers pass a constant instead of
 * repeating a literal. The struct has no state and needs no instance. Each value is plain text
 * that must match a clip's name character for character, and the compiler cannot notice a
 * mismatch. Compare two of them by content: == on const char* compares addresses, and whether
 * equal literals share one is up to the compiler.
 */
#pragma once

namespace core::audio {

// Names of the effect clips the framework plays; each must name a clip of SoundSettings::clips.
struct Sounds {
    static constexpr const char* PaginateLeft = "pagination_left";
    static constexpr const char* PaginateRight = "pagination_right";
    static constexpr const char* Click = "ui_button_click";
    static constexpr const char* ClickPremium = "ui_button_click_premium";
    static constexpr const char* ProductUnlocked = "product_discovered";
    // Same clip as MoneyExplosion, as GemsUpdate shares one with MoneyUpdate; a renamed clip has
    // to be changed in both constants.
    static constexpr const char* GemsExplosion = "ui_win_resource";
    static constexpr const char* GemsUpdate = "ui_count_resource";
    static constexpr const char* MoneyExplosion = "ui_win_resource";
    static constexpr const char* MoneyUpdate = "ui_count_resource";
    // Opening a menu reuses the PaginateRight clip and closing it the PaginateLeft one, so
    // replacing either clip's audio changes both uses.
    static constexpr const char* OpenMenu = "pagination_right";
    static constexpr const char* CloseMenu = "pagination_left";
    static constexpr const char* Build = "construction_shop";
    static constexpr const char* CollectMoney1 = "collect_truck_1";
    static constexpr const char* CollectMoney2 = "collect_truck_2";
    static constexpr const char* CollectMoney3 = "collect_truck_3";
    static constexpr const char* CollectMoney4 = "collect_truck_4";
    static constexpr const char* BusHorn = "bus_horn";
    static constexpr const char* MarketingPaper = "marketing_paper";
    static constexpr const char* MarketingRadio = "marketing_radio";
    static constexpr const char* MarketingTV = "marketing_tv";
    static constexpr const char* MarketingSocial = "marketing_social";
    static constexpr const char* MarketingBikes = "marketing_bikes";
    static constexpr const char* DialogAppear = "dialog_appear";
    static constexpr const char* DialogDisappear = "dialog_disappear";
    static constexpr const char* DialogMouthClosed = "voice_mouth_closed";
    static constexpr const char* DialogMouthOpened = "voice_mouth_opened";
    static constexpr const char* DialogSmile = "voice_smile";
    static constexpr const char* DialogShy = "voice_shy";
    static constexpr const char* DialogAngry = "voice_angry";
    static constexpr const char* EvolutionStinger = "evolution_stinger";
};

}  // namespace core::audio
