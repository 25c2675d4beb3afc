/*
 * Checks the music and sound services on the engine's mixer, together with their installer and the
 * parser of the audio manifest. The fixture puts two audio sources and two settings components on
 * one object; the services take the settings and shared preferences, and tests read the results
 * back from the mixer, the players and the log. Song changes and fades depend on engine time, so a
 * test starts a song and then steps a chosen number of seconds. The expected songs are counted
 * from the service's start index, since starting the play list moves on by one first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/audio/IMusicService.h"
#include "core/audio/ISoundService.h"
#include "core/audio/MusicService.h"
#include "core/audio/MusicSettings.h"
#include "core/audio/SoundService.h"
#include "core/audio/SoundSettings.h"
#include "core/audio/Sounds.h"
#include "core/wiring/AudioInstaller.h"
#include "platform/audio/AudioLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/GameObject.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/values/Random.h"

namespace core::audio {
namespace {

using platform::audio::AudioClip;
using platform::audio::AudioClipPtr;

// std::log is the natural logarithm: ln(0.001) is about -6.908, times 20. A base-ten logarithm
// would give -60 and the decibel checks would fail.
const float kFloorDb = 20.0f * std::log(0.001f);  // about -138.16

// Music and effects players on the game's mixer, with a three-song play list.
class AudioTest : public ::testing::Test {
  public:
    // The settings must be complete before a test builds a service, because the services receive
    // them in their constructors.
    void SetUp() override {
        auto object = engine.world().CreateGameObject("Audio");
        musicPlayer = object->AddComponent<platform::audio::AudioSource>();
        effectsPlayer = object->AddComponent<platform::audio::AudioSource>();
        music = object->AddComponent<MusicSettings>();
        sound = object->AddComponent<SoundSettings>();
        music->mixer = engine.audio().FindGroup("Music");
        sound->mixer = engine.audio().FindGroup("Effects");
        music->player = musicPlayer;
        sound->player = effectsPlayer;
        music->songs = songs;
        for (const char* name : {Sounds::Click, Sounds::Build, Sounds::CloseMenu})
            sound->clips.push_back(engine.audio().FindClip(name));
    }

    float Parameter(const char* name) {
        // Starts at 1, which none of the tests expects as a decibel value, so a failed read cannot
        // pass for a correct one.
        float value = 1;
        EXPECT_TRUE(engine.audio().FindMixer("MainMixer")->GetFloat(name, value));
        return value;
    }
    // The seed fixes which song the list starts from. The tests still read songIndex and count
    // from there, so they hold for any start.
    std::shared_ptr<MusicService> NewMusic(std::uint32_t seed = 7) {
        platform::Random random(seed);
        return std::make_shared<MusicService>(music.Get(), prefs, random, &engine.tweens());
    }
    void Run(float seconds, float frame = 0.05f) {
        // Stopping half a frame early absorbs rounding in the summed time. For 1 s in frames of
        // 0.05 s the limit is 0.975, so the loop makes 20 steps, where a bare comparison with 1
        // could make a 21st.
        for (float t = 0; t < seconds - frame / 2; t += frame) engine.Step(frame);
    }
    std::string Playing() const { return musicPlayer->clip ? musicPlayer->clip->name() : ""; }

    platform::Engine engine;
    std::shared_ptr<platform::MemoryPreferences> prefs = std::make_shared<platform::MemoryPreferences>();
    std::vector<AudioClipPtr> songs{std::make_shared<AudioClip>("song_0", 10.0f),
                                    std::make_shared<AudioClip>("song_1", 20.0f),
                                    std::make_shared<AudioClip>("song_2", 30.0f)};
    platform::Ref<platform::audio::AudioSource> musicPlayer;
    platform::Ref<platform::audio::AudioSource> effectsPlayer;
    platform::Ref<MusicSettings> music;
    platform::Ref<SoundSettings> sound;
};

TEST_F(AudioTest, VolumeGoesThroughTheMuteGateAndTheDecibelFormula) {
    struct Case {
        const char* what;
        std::optional<float> saved;
        std::optional<float> applied;  // none: only the constructor's saved volume
        float volume;
        float decibels;
    };
    // The service keeps the requested volume as given, but the decibel formula works on it limited
    // to 0 to 1: 1.5 stays 1.5 and gives 0 dB, and -1 gives the floor. For 0.5 the formula takes
    // ln(0.5005), about -0.692, and gives about -13.84 dB. A saved 0 means muted and turns the
    // requested 0.7 into 0.
    const std::vector<Case> cases{
        {"nothing saved", std::nullopt, std::nullopt, 1, 0},
        {"muted", 0.0f, 0.7f, 0, kFloorDb},
        {"above one", 1.0f, 1.5f, 1.5f, 0},
        {"below zero", 1.0f, -1.0f, -1, kFloorDb},
        {"half", 0.8f, 0.5f, 0.5f, 20.0f * std::log(0.5f * 0.999f + 0.001f)},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // The preferences are shared by the whole loop, so the value saved for the previous case
        // has to go first.
        prefs->DeleteAll();
        if (test.saved) prefs->SetFloat(SoundService::VOLUME_ATTRIBUTE, *test.saved);
        SoundService service(sound.Get(), prefs);
        EXPECT_EQ(service.IsMuted(), test.saved && *test.saved <= 0);
        if (test.applied) service.SetVolume(*test.applied);
        EXPECT_FLOAT_EQ(service.Volume(), test.volume);
        EXPECT_NEAR(Parameter("EffectsVolume"), test.decibels, 1e-3);
    }
    EXPECT_NEAR(kFloorDb, -138.155f, 1e-2);
}

TEST_F(AudioTest, MutingSavesZeroAndUnmutingSavesExactlyOne) {
    prefs->SetFloat(MusicService::VOLUME_ATTRIBUTE, 0.3f);
    auto service = NewMusic();
    EXPECT_FALSE(service->IsMuted());
    service->SetIsMuted(true);
    EXPECT_TRUE(service->IsMuted());
    // The fallback -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(prefs->GetFloat(MusicService::VOLUME_ATTRIBUTE, -1), 0.0f);
    EXPECT_NEAR(Parameter("MusicVolume"), kFloorDb, 1e-3);
    // Muted, playing at full volume keeps the floor.
    service->PlayMusic();
    EXPECT_EQ(service->Volume(), 0.0f);
    EXPECT_NEAR(Parameter("MusicVolume"), kFloorDb, 1e-3);

    service->SetIsMuted(false);
    // The 0.3 saved before muting is not restored: muting overwrote it, and unmuting writes full
    // volume.
    EXPECT_EQ(prefs->GetFloat(MusicService::VOLUME_ATTRIBUTE, -1), 1.0f);
    EXPECT_NEAR(Parameter("MusicVolume"), 0.0f, 1e-6);
}

TEST_F(AudioTest, PlayListChainsByClipLengthAndCrossFadesOverOneSecond) {
    musicPlayer->loop = true;  // still playing when the timer fires, so songs cross-fade
    auto service = NewMusic();
    const int start = service->songIndex();
    // The list wraps after three songs, so song(3) is the song at the start index.
    auto song = [&](int offset) { return "song_" + std::to_string((start + offset) % 3); };
    platform::LogCapture log;

    service->PlayMusic();  // nothing plays: at once, no fade
    EXPECT_EQ(Playing(), song(1));
    EXPECT_TRUE(log.Contains("#Audio# Playing " + song(1)));
    EXPECT_FLOAT_EQ(service->Volume(), 1);
    const float first = songs[(start + 1) % 3]->length();

    // The timer fires when the first clip's length is over and starts a one-second fade-out. Half
    // a second later the old song is still on the player at reduced volume.
    Run(first + 0.5f);  // half-way through the fade-out
    EXPECT_TRUE(log.Contains("#Audio# Music is already playing. Crossfading to play " + song(2)));
    EXPECT_EQ(Playing(), song(1));
    EXPECT_GT(service->Volume(), 0.0f);
    EXPECT_LT(service->Volume(), 1.0f);
    // Now 1.1 s after the timer fired: the player changed songs at 1 s, and the new song is at the
    // beginning of its fade-in.
    Run(0.6f);  // the next song has started, fading in
    EXPECT_EQ(Playing(), song(2));
    EXPECT_LT(service->Volume(), 1.0f);
    Run(1.0f);
    EXPECT_FLOAT_EQ(service->Volume(), 1);

    // The next one starts a clip length after the second began: 1 s into the cross-fade.
    const float second = songs[(start + 2) % 3]->length();
    // So far 0.5 + 0.6 + 1 = 2.1 s have passed since the first timer fired, so this run ends at
    // the clip length plus 1.5 s. The second timer fires at the clip length plus 1 s, which leaves
    // the test half a second into the next fade-out, with the old song still on the player.
    Run(second - 2.1f + 1.5f);
    EXPECT_EQ(Playing(), song(2));
    Run(1.0f);
    EXPECT_EQ(Playing(), song(3));
    EXPECT_TRUE(log.Contains("#Audio# Playing " + song(3)));
}

TEST_F(AudioTest, ChainingWrapsFromTheLastSongToTheFirst) {
    // The player stops at the end of each clip, so each next song starts at once.
    auto service = NewMusic(3);
    const int start = service->songIndex();
    platform::LogCapture log;
    service->PlayMusic();
    // The three lengths add up to 60 s from any starting song, so 60.5 s covers one full round and
    // the start of the next. A frame of 0.125 s is exact in binary, so the summed time does not
    // drift.
    Run(10 + 20 + 30 + 0.5f, 0.125f);
    for (int i = 1; i <= 4; ++i) {
        const std::string name = "song_" + std::to_string((start + i) % 3);
        EXPECT_TRUE(log.Contains("#Audio# Playing " + name)) << name;
    }
    EXPECT_FALSE(log.ContainsSubstring("Crossfading"));
}

TEST_F(AudioTest, OneShotSongStartsAtFullVolumeWithoutMovingThePlayList) {
    auto service = NewMusic();
    const int start = service->songIndex();
    const auto custom = std::make_shared<AudioClip>("custom", 5.0f);
    service->PlayMusicOneShot(custom);
    EXPECT_EQ(Playing(), "custom");
    EXPECT_FLOAT_EQ(service->Volume(), 1);
    EXPECT_EQ(service->songIndex(), start);
    // Just past the custom clip's 5 s, its timer hands over to the play list, which goes on with
    // the song that PlayMusic would have started.
    Run(5.1f);
    EXPECT_EQ(Playing(), "song_" + std::to_string((start + 1) % 3));
}

TEST_F(AudioTest, PauseHoldsThePlayerAndTheTimerAndStopEndsBoth) {
    auto service = NewMusic();
    service->PlayMusic();
    const std::string first = Playing();
    service->PauseMusic();
    // Longer than the longest song, 30 s, so a timer that kept running during the pause would have
    // changed the song by now.
    Run(40);
    EXPECT_EQ(Playing(), first);
    EXPECT_TRUE(musicPlayer->isPaused());
    service->ResumeMusic();
    EXPECT_TRUE(musicPlayer->isPlaying());
    service->StopMusic();
    Run(40);
    EXPECT_FALSE(musicPlayer->isPlaying());
    // Stopping leaves the clip on the player, so no song change took place in those 40 s either.
    EXPECT_EQ(Playing(), first);
}

TEST_F(AudioTest, SoundsPlayByTheirExactClipName) {
    SoundService service(sound.Get(), prefs);
    service.PlaySound(Sounds::Click);
    service.PlaySound(Sounds::Click);  // overlapping, not queued
    ASSERT_EQ(effectsPlayer->oneShots().size(), 2u);
    EXPECT_EQ(effectsPlayer->oneShots()[0].clip->name(), "ui_button_click");

    platform::LogCapture log;
    // The lookup is case-sensitive: the same letters in capitals match no clip, and a message is
    // logged instead of a sound being played.
    service.PlaySound("UI_BUTTON_CLICK");
    EXPECT_TRUE(log.Contains(
        "#Audio# No audio clip with name UI_BUTTON_CLICK found in sound settings. Ignoring play operation."));
    EXPECT_EQ(effectsPlayer->oneShotCount(), 2);

    Run(0.3f);  // the click clip is 0.2 s long
    // The list holds the sounds still playing and empties once they end.
    EXPECT_TRUE(effectsPlayer->oneShots().empty());
}

TEST_F(AudioTest, InstallerBindsOneInstanceOfEachService) {
    auto object = engine.world().CreateGameObject("Installer");
    auto installer = object->AddComponent<wiring::AudioInstaller>();
    installer->musicSettings = music;
    installer->soundSettings = sound;
    platform::DiContainer container;
    engine.BindSubsystems(container);
    // The binding is made for the interface, so the pointer is converted to the interface type
    // first.
    container.Bind<platform::IPreferences>().FromInstance(
        std::static_pointer_cast<platform::IPreferences>(prefs));
    container.Install(*installer);
    container.Finalize();
    const auto sounds = container.Resolve<ISoundService>();
    ASSERT_NE(sounds, nullptr);
    EXPECT_EQ(sounds, container.Resolve<ISoundService>());
    const auto musicService = container.Resolve<IMusicService>();
    ASSERT_NE(musicService, nullptr);
    // The installer also binds the settings component itself, and it must be the one assigned
    // above and not a copy.
    EXPECT_EQ(container.Resolve<MusicSettings>().Get(), music.Get());
    sounds->PlaySound(Sounds::Build);
    EXPECT_EQ(effectsPlayer->oneShotCount(), 1);
    // The next song follows on the container's tween manager.
    const std::string first = Playing();
    musicService->PlayMusic();
    const std::string played = Playing();
    EXPECT_NE(played, first);
    // Half a second more than the longest song, so the next one has started whichever song came
    // first.
    Run(30 + 0.5f, 0.125f);
    EXPECT_NE(Playing(), played);
}

TEST(AudioLibraryTest, ManifestEntriesThatDoNotFitAreSkipped) {
    platform::LogCapture log;
    const auto library = platform::audio::AudioLibrary::Parse(
        R"({"clips": [{"name": "a", "length": 1.5}, {"name": "b"}, {"length": 2}],
            "mixers": [{"name": "M", "groups": ["G", 3], "exposed": {"V": -10, "W": "x"}}]})",
        "test manifest");
    EXPECT_EQ(library.clipCount(), 1u);
    EXPECT_FLOAT_EQ(library.FindClip("a")->length(), 1.5f);
    ASSERT_NE(library.FindGroup("G"), nullptr);
    float value = 0;
    EXPECT_TRUE(library.FindGroup("G")->audioMixer->GetFloat("V", value));
    EXPECT_FLOAT_EQ(value, -10);
    EXPECT_FALSE(library.FindGroup("G")->audioMixer->SetFloat("W", 1));  // not exposed: ignored
    // The four errors are the clip without a length, the clip without a name, the group 3 that is
    // not a string, and the exposed value "x" that is not a number. Setting the unexposed "W"
    // above adds none.
    EXPECT_EQ(log.Count(platform::LogType::Error), 4);

    // Text that is not JSON does not throw; it gives a library without clips.
    const auto broken = platform::audio::AudioLibrary::Parse("not json", "broken");
    EXPECT_EQ(broken.clipCount(), 0u);
}

}  // namespace
}  // namespace core::audio
