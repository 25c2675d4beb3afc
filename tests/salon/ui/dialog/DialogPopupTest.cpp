#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/assets/IAssetProvider.h"
#include "core/ui/ButtonBase.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/Engine.h"
#include "platform/localization/Localization.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "salon/rules/stories/IStorySystem.h"
#include "salon/ui/dialog/DialogPopup.h"
#include "salon/ui/dialog/DialogService.h"
#include "salon/ui/dialog/DialogTexts.h"

namespace salon::ui::dialog {
namespace {

using game::DialogData;
using game::eDialogCharacterSide;
using game::eDialogFaceType;
using game::eDialogType;
using platform::GameObject;
using platform::Ref;
using rules::eDialogCharacterType;
using rules::eNamePart;

// Answers a request with a sprite named after the requested resource, so a portrait test can read
// back which name the popup asked for.
struct Sprites : core::assets::IAssetProvider {
    bool UnloadResource(const std::string&) override { return false; }
    std::shared_ptr<platform::Object> ProvideResource(const std::string& name, platform::AssetTypeTest, bool,
                                                      core::assets::CleanType) override {
        return std::make_shared<platform::Sprite>(name);
    }
};

// Only the love interest is read by the dialog box.
struct LoveInterestOnly : rules::IStorySystem {
    int chosen = 0;
    StoryList Stories() const override { return {}; }
    int LoveInterest() const override { return chosen; }
    void Initialize() override {}
    void Dispose() override {}
    void RefreshUnlockedStories() override {}
    std::shared_ptr<rules::StoryController> Find(const std::string&) const override { return nullptr; }
    std::shared_ptr<rules::StoryController> FindFirst(const Predicate&) const override { return nullptr; }
    StoryList FindAll(const Predicate&) const override { return {}; }
    StoryList GetStoriesForEmployee(const std::string&) const override { return {}; }
    void SetLoveInterest(int id) override { chosen = id; }
};

// Sheets of the lines used below.
std::shared_ptr<platform::Localization> Texts() {
    // The process id keeps test processes that run side by side from overwriting each other's
    // sheets. Calls within one process share the folder and rewrite the same content.
    const auto folder =
        std::filesystem::temp_directory_path() / ("dialog_texts_" + std::to_string(::getpid()));
    // An ofstream does not create missing folders, so this has to come first; a folder that
    // already exists is no error.
    std::filesystem::create_directories(folder);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Localization is given the folder. DATE exists with an _M and an _F ending, NEWS
    // with _M alone and GREETING with neither, which the text cases below rely on.
    std::ofstream(folder / "EN.json") << R"({"sheets": {
        "STORY": {"FORTY": "0123456789012345678901234567890123456789", "HELLO": "Hello",
                  "DATE_M": "He waits, {0}", "DATE_F": "She waits, {0}", "GREETING": "Hi {0}",
                  "NEWS_M": "News for {0}"},
        "CHARACTERS": {"PROTAGONIST_NAME": "You", "GRANDPA_NAME": "Grandpa", "BRUNO_NAME": "Bruno",
                       "TOMAS_NAME": "Tomas", "CLARA_NAME": "Clara"},
        "MAINSTORYTEXTCHANGE": {"CLARA_FIRSTNAME": "Clara", "TOMAS_FIRSTNAME": "Tomas",
                                "ELENA_FULLNAME": "Elena Rossi", "BRUNO_LASTNAME": "Marin"}}})";
    auto texts = std::make_shared<platform::Localization>(folder);
    // EXPECT rather than ASSERT, because the fatal macros cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(texts->SwitchLanguage(platform::LanguageCode::EN));
    return texts;
}

// Creates an object with a RectTransform under the given parent; the root of the dialog box passes
// an empty parent.
Ref<GameObject> Child(platform::Engine& engine, const std::string& name, const Ref<GameObject>& parent) {
    auto object = engine.world().CreateGameObject(name, parent);
    object->AddComponent<platform::ui::RectTransform>();
    return object;
}

// A dialog box built as the game scene authors it: a speech and a thought bubble, two portraits, the
// indicator and the background button, over a headless engine.
struct DialogRig : ::testing::Test {
    DialogRig() {
        auto root = Child(engine, "DialogPopup", {});
        popup = root->AddComponent<DialogPopup>();
        // Sets the timing of the tests: at 20 characters a second the 40 characters of FORTY take
        // 2 s and the 5 of "Hello" 0.25 s.
        popup->charactersPerSecond = 20;
        auto background = Child(engine, "Background", root);
        popup->backgroundContainer = background->AddComponent<platform::ui::CanvasGroup>();
        auto button = Child(engine, "DialogBackgroundButton", background);
        button->AddComponent<platform::ui::Image>();
        popup->backgroundButton = button->AddComponent<core::ui::ButtonBase>();
        auto lines = Child(engine, "Lines", background);
        popup->lineContainer = lines->AddComponent<platform::ui::CanvasGroup>();
        speech = Bubble("Speech", lines);
        thought = Bubble("Thought", lines);
        // A line's dialog type selects its bubble here, so two SIMPLE lines share a widget while a
        // THINKING line switches to the other one.
        popup->messageWidgets = {{eDialogType::SIMPLE, speech}, {eDialogType::THINKING, thought}};
        // Portrait returns group, face, base in the order of these fields. Face and base have the
        // same type, so swapping them would still compile; the sprite checks in the portrait test
        // would catch it.
        std::tie(popup->characterLeft, popup->characterLeftImage, popup->characterLeftBaseImage) =
            Portrait("Left", background);
        std::tie(popup->characterRight, popup->characterRightImage, popup->characterRightBaseImage) =
            Portrait("Right", background);
        popup->nextDialogWidget =
            Child(engine, "Next", background)->AddComponent<platform::ui::CanvasGroup>();
        popup->InjectDependencies(std::make_shared<Sprites>(), stories, texts);
        service = std::make_unique<DialogService>(popup);
    }

    // Builds one message widget with both name plates. Each plate's parent object also carries its
    // text, so switching the parent off hides the name with it.
    Ref<DialogMessageWidget> Bubble(const std::string& name, const Ref<GameObject>& parent) {
        auto object = Child(engine, name, parent);
        object->AddComponent<platform::ui::CanvasGroup>();
        auto widget = object->AddComponent<DialogMessageWidget>();
        widget->leftNameParent = Child(engine, "LeftName", object);
        widget->characterLeftName = widget->leftNameParent->AddComponent<platform::ui::Text>();
        widget->rightNameParent = Child(engine, "RightName", object);
        widget->characterRightName = widget->rightNameParent->AddComponent<platform::ui::Text>();
        widget->messageLabel = Child(engine, "Message", object)->AddComponent<platform::ui::Text>();
        return widget;
    }
    std::tuple<Ref<platform::ui::CanvasGroup>, Ref<platform::ui::Image>, Ref<platform::ui::Image>> Portrait(
        const std::string& side, const Ref<GameObject>& parent) {
        auto object = Child(engine, "Portrait" + side, parent);
        auto group = object->AddComponent<platform::ui::CanvasGroup>();
        auto base = Child(engine, "Base", object)->AddComponent<platform::ui::Image>();
        auto face = Child(engine, "Face", object)->AddComponent<platform::ui::Image>();
        return {group, face, base};
    }

    // Frames of `seconds` in steps of 0.05 s.
    void Run(float seconds) {
        // The 1e-4 margin absorbs the rounding of repeated float additions, which could otherwise
        // add a frame: Run(1.0f) makes 20 steps. A length that is no multiple of 0.05 is rounded
        // up, so 0.07 would run two steps, 0.1 s.
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine.Step(0.05f);
    }
    // Invokes the click event directly, without raycasts or the input module, so a tap that has no
    // effect was turned down behind the button and not by blocksRaycasts.
    void Tap() { popup->backgroundButton->onClick.Invoke(); }
    // A line of the STORY sheet spoken by Grandpa; the fields not set here keep what the
    // two-argument constructor gives them.
    static DialogData Line(const std::string& key, eDialogType type = eDialogType::SIMPLE) {
        DialogData data(key, "STORY");
        data.dialogType = type;
        data.characterType = eDialogCharacterType::GRANDPA;
        return data;
    }
    [[nodiscard]] const platform::ui::Text& Label(const Ref<DialogMessageWidget>& widget) const {
        return *widget->messageLabel;
    }
    // Asks for the state in the hierarchy, so an object under an inactive parent counts as
    // inactive. This non-template overload wins over the component one below when a GameObject is
    // passed.
    [[nodiscard]] static bool Active(const Ref<GameObject>& object) { return object->activeInHierarchy(); }
    template <class T>
    [[nodiscard]] static bool Active(const Ref<T>& component) {
        return component->gameObject()->activeInHierarchy();
    }

    // Declared first and so destroyed last, after the service and the references to objects in its
    // world. The stories and texts below are also ready before the constructor body injects them.
    platform::Engine engine;
    std::shared_ptr<LoveInterestOnly> stories = std::make_shared<LoveInterestOnly>();
    std::shared_ptr<platform::Localization> texts = Texts();
    Ref<DialogPopup> popup;
    Ref<DialogMessageWidget> speech;
    Ref<DialogMessageWidget> thought;
    std::unique_ptr<DialogService> service;
    // Counts runs of the dismissal callback in the tests that pass one which increments it.
    int dismissed = 0;
};

TEST_F(DialogRig, StartsHiddenAndIsVisibleFromTheFirstMomentOfAShowToTheEndOfAHide) {
    EXPECT_FALSE(service->IsVisible());
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(popup->backgroundContainer->alpha, 0);

    // Visibility is checked before any frame has run: the service reports it from the call itself.
    service->ShowDialog(Line("HELLO"), [this] { ++dismissed; });
    EXPECT_TRUE(service->IsVisible());
    Run(1.0f);
    EXPECT_TRUE(popup->IsVisible());
    int closed = 0;
    service->HideDialog([&closed] { ++closed; });
    // Fifteen frames into the hide the box still counts as visible and the callback has not run;
    // the two frames after that, 0.85 s in all, complete it.
    Run(0.75f);
    EXPECT_TRUE(service->IsVisible());
    EXPECT_EQ(closed, 0);
    Run(0.1f);
    EXPECT_FALSE(service->IsVisible());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    // Hiding the box is not a dismissal of its line, so the callback given to ShowDialog stays
    // uncalled.
    EXPECT_EQ(dismissed, 0);
}

TEST_F(DialogRig, AFortyCharacterLineTypesInTwoSecondsATapCompletesItAndTheNextDismissesIt) {
    int finished = 0;
    auto finishedHook = popup->onLineFinishedDisplaying.AddListener([&finished] { ++finished; });
    service->ShowDialog(Line("FORTY"), [this] { ++dismissed; });
    Run(0.6f);  // the entrance: typing starts now
    Tap();      // before 0.8 s the background is not listening yet
    // Still zero, so the early tap neither completed the line nor dismissed it.
    EXPECT_EQ(Label(speech).maxVisibleCharacters, 0);
    Run(1.0f);
    // One second of typing at 20 characters a second gives 20; the tolerance of one allows for
    // where the frames fall.
    EXPECT_NEAR(Label(speech).maxVisibleCharacters, 20, 1);
    EXPECT_EQ(finished, 0);
    // The first tap jumps from about 20 to all 40 characters and reports the line as finished, but
    // leaves it on screen. The dismissal callback waits for the second tap.
    Tap();
    EXPECT_EQ(Label(speech).maxVisibleCharacters, 40);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(dismissed, 0);
    Tap();
    EXPECT_EQ(dismissed, 1);

    // The callback merely counts, so the box is still open and this line takes the short text swap
    // instead of the full entrance.
    service->ShowDialog(Line("FORTY"), [this] { ++dismissed; });
    Run(0.2f);
    Run(2.05f);  // left alone, the line ends by itself after 2 s
    EXPECT_EQ(Label(speech).maxVisibleCharacters, 40);
    // One more than before: a line reports its end once, whether a tap or the typing itself
    // completes it.
    EXPECT_EQ(finished, 2);
}

TEST_F(DialogRig, ALineOfTheSameBubbleSwapsTheTextWhileAnotherBubbleReplaysTheEntrance) {
    service->ShowDialog(Line("HELLO"), [] {});
    Run(1.0f);
    service->ShowDialog(Line("FORTY"), [] {});
    // True straight after the call, before a frame has run.
    EXPECT_TRUE(popup->IsChangingVisibility());
    Tap();  // ignored during the swap
    Run(0.1f);
    EXPECT_LT(popup->lineContainer->alpha, 1.0f);
    EXPECT_TRUE(popup->IsVisible());
    EXPECT_FLOAT_EQ(popup->backgroundContainer->alpha, 1);  // the panel stays up
    // Brings the swap to 0.25 s, by which time it is over and the label holds the new text.
    Run(0.15f);
    EXPECT_FALSE(popup->IsChangingVisibility());
    EXPECT_EQ(Label(speech).text, "0123456789012345678901234567890123456789");

    service->ShowDialog(Line("HELLO", eDialogType::THINKING), [] {});
    Run(0.05f);
    EXPECT_LT(popup->backgroundContainer->alpha, 1.0f);  // the whole entrance again
    // The old bubble is already off one frame into the new entrance, so the two do not overlap.
    EXPECT_FALSE(Active(speech));
    Run(1.0f);
    EXPECT_EQ(popup->currentWidget(), thought);
    EXPECT_TRUE(Active(thought));
    EXPECT_EQ(Label(thought).text, "Hello");
}

TEST_F(DialogRig, NamePlatesAndPortraitsFollowTheSpeakersSide) {
    auto line = Line("HELLO");
    line.faceType = eDialogFaceType::HAPPY;
    line.characterSide = eDialogCharacterSide::RIGHT;
    service->ShowDialog(line, [] {});
    Run(1.0f);
    EXPECT_FALSE(Active(speech->leftNameParent));
    EXPECT_TRUE(Active(speech->rightNameParent));
    EXPECT_EQ(speech->characterRightName->text, "Grandpa");
    EXPECT_TRUE(Active(popup->characterRight));
    EXPECT_FALSE(Active(popup->characterLeft));
    // The expected names join the speaker and the face in lower case, and the base picture has its
    // own name. The name plate above shows the localized PLAYER-independent text of GRANDPA_NAME
    // instead.
    EXPECT_EQ(popup->characterRightImage->sprite, "grandpa_happy");
    EXPECT_EQ(popup->characterRightBaseImage->sprite, "grandpa_base");

    // A tutorial line: no speaker, no face, no side.
    const DialogData tutorial("HELLO", "STORY", false, eDialogType::SIMPLE, eDialogCharacterType::NONE,
                              eDialogFaceType::NONE, eDialogCharacterSide::NONE, false, eNamePart::NONE);
    service->ShowDialog(tutorial, [] {});
    // Long enough for the swap, since both lines use the speech bubble.
    Run(0.5f);
    EXPECT_FALSE(Active(speech->leftNameParent));
    EXPECT_FALSE(Active(speech->rightNameParent));
    EXPECT_FALSE(Active(popup->characterRight));
    EXPECT_FALSE(Active(popup->characterLeft));
}

TEST_F(DialogRig, TheDismissalCallbackShowsTheNextLineAndTheLastOneHidesTheBox) {
    std::vector<std::string> shown;
    int closed = 0;
    // The function refers to itself through the reference capture, so it must stay alive while a
    // callback can still fire; as a local of the test it does. Indexes 0, 1 and 2 show a line and
    // index 3 hides the box.
    std::function<void(int)> showLine = [&](int index) {
        if (index == 3) {
            service->HideDialog([&closed] { ++closed; });
            return;
        }
        shown.push_back("line " + std::to_string(index));
        // The index is copied because the parameter is gone by the time the callback runs. The
        // next ShowDialog is thus made from inside the dismissal of the previous line.
        service->ShowDialog(Line("HELLO"), [&showLine, index] { showLine(index + 1); });
    };
    showLine(0);
    for (int i = 0; i < 3; ++i) {
        // One second covers the 0.6 s entrance plus 0.25 s of typing, and passes the 0.8 s before
        // which taps are ignored.
        Run(1.0f);
        Tap();  // "Hello" typed long ago: dismisses
    }
    // Longer than the hide, which ends between 0.75 and 0.85 s.
    Run(1.0f);
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(service->IsVisible());
}

TEST_F(DialogRig, SceneInteractionOpensTheBackgroundToTaps) {
    service->ShowDialog(Line("HELLO"), [] {});
    EXPECT_TRUE(popup->backgroundContainer->blocksRaycasts);
    // No frame runs in this test: the flag has to change within the call. With blocksRaycasts off,
    // the panel lets pointer hits through to what lies behind it.
    service->AllowSceneInteraction(true);
    EXPECT_FALSE(popup->backgroundContainer->blocksRaycasts);
    service->AllowSceneInteraction(false);
    EXPECT_TRUE(popup->backgroundContainer->blocksRaycasts);
}

// One row of the table: the key is given without its gender ending, and the format matters where
// no name part is asked for.
struct LineCase {
    int loveInterest;
    const char* key;
    eNamePart part;
    const char* format;
    const char* expected;
};

TEST(DialogTextsTest, LoveInterestLinesPickTheGenderKeyAndInsertTheNameThenTheFormat) {
    const auto texts = Texts();
    const LineCase cases[] = {
        {0, "DATE", eNamePart::FIRSTNAME, "", "He waits, Tomas"},
        {2, "DATE", eNamePart::LASTNAME, "", "He waits, Marin"},
        {3, "DATE", eNamePart::FULLNAME, "", "She waits, Elena Rossi"},
        {4, "DATE", eNamePart::FIRSTNAME, "", "She waits, Clara"},
        {1, "NEWS", eNamePart::NONE, "you", "News for you"},
    };
    // Row two, traced: love interest 2 turns DATE into DATE_M, "He waits, {0}", and LASTNAME reads
    // BRUNO_LASTNAME, "Marin". In the last row no name is inserted, so the format "you" fills the
    // placeholder of NEWS_M.
    for (const auto& c : cases) {
        DialogData data(c.key, "STORY");
        data.isLoveInterest = true;
        data.namePart = c.part;
        data.format = c.format;
        EXPECT_EQ(LineText(data, c.loveInterest, texts.get()), c.expected) << c.loveInterest << " " << c.key;
    }
    // Without the love interest flag the key is used as it stands, although 3 would select a
    // female ending, and the format fills the placeholder.
    DialogData plain("GREETING", "STORY");
    plain.format = "Ana";
    EXPECT_EQ(LineText(plain, 3, texts.get()), "Hi Ana");

    // SpeakerName yields the upper-case stem used in the sheet keys, not the displayed name. An id
    // outside the known ones, such as 9, falls back to the same name as 0, and a fixed speaker
    // ignores the id.
    EXPECT_EQ(SpeakerName(eDialogCharacterType::LOVE_INTEREST, 0), "TOMAS");
    EXPECT_EQ(SpeakerName(eDialogCharacterType::LOVE_INTEREST, 4), "CLARA");
    EXPECT_EQ(SpeakerName(eDialogCharacterType::LOVE_INTEREST, 9), "TOMAS");
    EXPECT_EQ(SpeakerName(eDialogCharacterType::GRANDPA, 4), "GRANDPA");
    // The length is in UTF-16 units: three letters, one for the accented letter, one for the space
    // and two for the emoji make 7, against 6 code points and 10 bytes.
    EXPECT_EQ(TextLength("caf\xc3\xa9 \xf0\x9f\x98\x80"), 7);
}

}  // namespace
}  // namespace salon::ui::dialog
