/*
 * Holds the texts of the events sent to tutorial machines: some are complete as they stand, some
 * carry numbered placeholders, and some end in a slash. They are plain character pointers, so
 * compare them by content; == on two of them compares addresses.
 */
#pragma once

namespace salon::game::tutorials {

// The gameplay events a running tutorial's machine receives; "{0}" and "{1}" are filled in by the sender.
struct TutorialFsmEvents {
    static constexpr const char* MENU_OPEN_FORMAT = "UI/OPEN/{0}";
    static constexpr const char* MENU_CLOSED_FORMAT = "UI/CLOSE/{0}";
    // With 3 and 2 filled in, this reads ZONE/3/2.
    static constexpr const char* ZONE_LEVEL_UP_FORMAT = "ZONE/{0}/{1}";
    static constexpr const char* UPGRADE_LEVEL_UP_FORMAT = "UPGRADE/{0}/{1}";
    // The three story events have no placeholder, so anything that follows the slash has to be
    // appended.
    static constexpr const char* STORY_STARTED = "STORY/STARTED/";
    static constexpr const char* STORY_FINISHED = "STORY/FINISHED/";
    static constexpr const char* STORY_UNLOCKED = "STORY/UNLOCKED/";
    static constexpr const char* STAMINA_ACTIVATED = "STAMINA/ACTIVATED";
    static constexpr const char* SPOT_SELECTED = "SPOT/SELECTED";
    static constexpr const char* STYLE_SELECTED = "STYLE/SELECTED";
    static constexpr const char* STYLE_LEVELUP = "STYLE/LEVEL/";
    static constexpr const char* STORY_WIDGET_IN = "STORYWIDGET/IN";
    static constexpr const char* STORY_WIDGET_OUT = "STORYWIDGET/OUT";
    static constexpr const char* CLIENT_ATTENDED = "CLIENT_ATTENDED";
    // The spelling is part of the event text, so a machine listening for it must use the same one.
    static constexpr const char* CLIENT_HAIR_CUTTED = "CLIENT_HAIR_CUTTED";
    static constexpr const char* GACHAS_SHOP_FOCUS = "UI/SHOP/FOCUS/{0}";
    static constexpr const char* STAFF_SELECTED = "STAFF_SELECTED";
    static constexpr const char* ADD_INVESTMENT = "ADD_INVESTMENT";
    static constexpr const char* LAUNCH_MARKETING_CAMPAIGN = "LAUNCH_MARKETING_CAMPAIGN";
    static constexpr const char* STYLE_BEARDS_SELECTED = "STYLE/BEARDS/SELECTED";
};

}  // namespace salon::game::tutorials
