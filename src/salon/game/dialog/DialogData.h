/*
 * Describes one dialog line as plain data: which text to show, how it is formatted, and how the
 * speaker is presented. ShowCutSceneDialog fills a DialogData from its authored fields and passes
 * it to IDialogService::ShowDialog. Each enum declared here is paired with a JsonEnumNames
 * overload that lists its values with their text names, so an enum and its table have to be
 * changed together.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "salon/rules/stories/eDialogCharacterType.h"
#include "salon/rules/stories/eLoveInterest.h"

namespace salon::game {

// The bubble a line is said in: speech or thought.
enum class eDialogType { NONE = 0, SIMPLE = 1, THINKING = 2 };
// The parameter is unnamed and its value unused; its type alone selects this overload among the
// three.
constexpr auto JsonEnumNames(eDialogType) {
    using E = eDialogType;
    // The array's size is deduced from the list, so an enumerator added without a pair still
    // compiles and is simply absent from the table.
    return std::to_array<std::pair<E, std::string_view>>(
        {{E::NONE, "NONE"}, {E::SIMPLE, "SIMPLE"}, {E::THINKING, "THINKING"}});
}

// The speaker's expression on its portrait; NONE shows no portrait.
enum class eDialogFaceType {
    // The numbers are written out, so reordering the lines changes no value.
    NONE = 0,
    SURPRISED = 1,
    WORRIED = 2,
    NEUTRAL = 3,
    ANGRY = 4,
    INTRIGUED = 5,
    UNAMUSED = 6,
    DRUNK = 7,
    HAPPY = 8,
    SERIOUS = 9,
    LAUGH = 10,
    DOUBTFUL = 11,
    SATISFIED = 12,
    EVIL_SMILE = 13,
    SAD = 14,
    SHY = 15,
    DIZZY = 16,
    // The entries ending in _2 are values of their own, not aliases: NEUTRAL is 3 and NEUTRAL_2 is
    // 17, each with its own name in the table below.
    NEUTRAL_2 = 17,
    MELANCHOLIC = 18,
    SMILE = 19,
    SMILE_2 = 20,
    ANGRY_2 = 21,
    COMPREHENSIVE = 22,
    LYING = 23,
};
constexpr auto JsonEnumNames(eDialogFaceType) {
    using E = eDialogFaceType;
    // Names match the enumerators letter for letter; renaming one here changes the text that
    // stands for it, while its number stays the same.
    return std::to_array<std::pair<E, std::string_view>>({{E::NONE, "NONE"},
                                                          {E::SURPRISED, "SURPRISED"},
                                                          {E::WORRIED, "WORRIED"},
                                                          {E::NEUTRAL, "NEUTRAL"},
                                                          {E::ANGRY, "ANGRY"},
                                                          {E::INTRIGUED, "INTRIGUED"},
                                                          {E::UNAMUSED, "UNAMUSED"},
                                                          {E::DRUNK, "DRUNK"},
                                                          {E::HAPPY, "HAPPY"},
                                                          {E::SERIOUS, "SERIOUS"},
                                                          {E::LAUGH, "LAUGH"},
                                                          {E::DOUBTFUL, "DOUBTFUL"},
                                                          {E::SATISFIED, "SATISFIED"},
                                                          {E::EVIL_SMILE, "EVIL_SMILE"},
                                                          {E::SAD, "SAD"},
                                                          {E::SHY, "SHY"},
                                                          {E::DIZZY, "DIZZY"},
                                                          {E::NEUTRAL_2, "NEUTRAL_2"},
                                                          {E::MELANCHOLIC, "MELANCHOLIC"},
                                                          {E::SMILE, "SMILE"},
                                                          {E::SMILE_2, "SMILE_2"},
                                                          {E::ANGRY_2, "ANGRY_2"},
                                                          {E::COMPREHENSIVE, "COMPREHENSIVE"},
                                                          {E::LYING, "LYING"}});
}

// Where the speaker's name plate and portrait stand.
enum class eDialogCharacterSide { NONE = 0, LEFT = 1, RIGHT = 2, BOTH = 3 };
constexpr auto JsonEnumNames(eDialogCharacterSide) {
    using E = eDialogCharacterSide;
    // BOTH is a separate value, 3, with its own name. It equals LEFT | RIGHT numerically, but the
    // table lists it as one entry and not as a combination of two.
    return std::to_array<std::pair<E, std::string_view>>(
        {{E::NONE, "NONE"}, {E::LEFT, "LEFT"}, {E::RIGHT, "RIGHT"}, {E::BOTH, "BOTH"}});
}

// One line of a dialog.
struct DialogData {
    // The text is named by a key together with the sheet it belongs to, not stored here as
    // finished words.
    std::string messageKey;
    std::string sheet;
    // When not empty, the line's text is a format with this one argument.
    std::string format;
    // Off unless set: a line built from key and sheet alone asks for no character texture, whereas
    // ShowCutSceneDialog sets this from its OnlyDialog flag.
    bool showCharacterTexture = false;
    // The line has a variant per gender of the chosen love interest.
    bool isLoveInterest = false;
    // These defaults differ from the enums' zero values: a fresh line is SIMPLE, NEUTRAL and LEFT,
    // not NONE. ShowCutSceneDialog's own fields start with the same values.
    eDialogType dialogType = eDialogType::SIMPLE;
    rules::eDialogCharacterType characterType = rules::eDialogCharacterType::PROTAGONIST;
    eDialogFaceType faceType = eDialogFaceType::NEUTRAL;
    eDialogCharacterSide characterSide = eDialogCharacterSide::LEFT;
    // The part of the love interest's name inserted into a love-interest line.
    rules::eNamePart namePart = rules::eNamePart::NONE;

    DialogData() = default;
    // Sets the text only and leaves the other fields at their defaults, to be assigned one by one
    // as BuildDialogData does. The strings are taken by value and moved in.
    DialogData(std::string key, std::string keySheet)
        : messageKey(std::move(key)), sheet(std::move(keySheet)) {}
    // Sets every field but format, which has to be assigned afterwards. The two bools stand apart
    // in the parameter list: the third argument is the character texture, the eighth the
    // love-interest flag.
    DialogData(std::string key, std::string keySheet, bool showRenderTexture, eDialogType type,
               rules::eDialogCharacterType character, eDialogFaceType face, eDialogCharacterSide side,
               bool loveInterestLine, rules::eNamePart part)
        : messageKey(std::move(key)),
          sheet(std::move(keySheet)),
          showCharacterTexture(showRenderTexture),
          isLoveInterest(loveInterestLine),
          dialogType(type),
          characterType(character),
          faceType(face),
          characterSide(side),
          namePart(part) {}
};

}  // namespace salon::game
