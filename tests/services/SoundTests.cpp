/*
 * Checks what is heard and how loud it is, using the audio driver's list of started sounds and its
 * gain for each sound. SoundManager decides which effects play and fades the music, while
 * GameSettingsManager holds separate mixers for a game's music and effects. Mute and switch states
 * live in Preferences, so they outlast a restart.
 */
#include "appdriver/AppTest.h"
#include "platform/Lifecycle.h"
#include "platform/Preferences.h"
#include "shell/Ports.h"
#include "shell/sound/GameSettingsManager.h"
#include "shell/sound/SoundManager.h"

using platform::Preferences;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Sound : AppTest {
    // Reading also empties the list, so each expectation covers just the sounds since the last
    // call.
    QStringList TakeHeard() { return std::exchange(app.Audio().heard, {}); }
    double MusicGain() { return app.Audio().Gain("music"); }
};

struct OpenGame : QObject, shell::GameScreen {
    bool IsGameOpen() const override { return true; }
};

} // namespace

TEST_F(Sound, TheMusicStartsWithTheMainSceneUnlessItsChannelWasMuted)
{
    const struct {
        int musicMute, sfxMute;
        // A stored 1 mutes a channel; other values, such as 2 and -1, leave it audible.
        bool music, effects;
    } rows[] = {{0, 0, true, true}, {1, 0, false, true}, {0, 1, true, false}, {2, -1, true, true}};

    StartApp();
    EXPECT_THAT(TakeHeard(), IsEmpty());

    for (const auto& row : rows) {
        Preferences::Instance->SetInt("MusicMute", row.musicMute);
        Preferences::Instance->SetInt("SfxMute", row.sfxMute);
        EnterMainScene();
        SoundManager::PlayClickSfx();

        EXPECT_EQ(MusicGain(), row.music ? 1 : 0) << row.musicMute;
        EXPECT_EQ(TakeHeard().contains("click"), row.effects) << row.sfxMute;
        SoundManager::Instance->musicAudio.SetMuted(false);
        EXPECT_EQ(MusicGain(), 1);
    }
}

TEST_F(Sound, TabsAndMessagesGiveWayToOtherEffectsAndMessagesToAGame)
{
    StartApp();
    SoundManager::PlayTabSfx();
    SoundManager::PlayClickSfx();
    // The click still has 20 ms to run, so the tab and message sounds are dropped. They are not
    // queued either: after 40 ms more, just the newly requested messages are heard.
    engine.Advance(SoundManager::clickSfx.Length() - 20ms);
    SoundManager::PlayTabSfx();
    SoundManager::PlayReceivedMessageSfx();
    EXPECT_THAT(TakeHeard(), ElementsAre("tab", "click"));

    engine.Advance(40ms);
    SoundManager::PlayReceivedMessageSfx();
    SoundManager::PlayGroupMessageSfx();
    EXPECT_THAT(TakeHeard(), ElementsAre("received-message", "group-message"));

    engine.Advance(1s);
    TakeHeard();
    OpenGame game;
    shell::gameScreen.Connect(&game);
    SoundManager::PlayReceivedMessageSfx();
    SoundManager::PlayGroupMessageSfx();
    SoundManager::PlaySendMessageSfx();
    EXPECT_THAT(TakeHeard(), ElementsAre("send-message"));
}

TEST_F(Sound, TheMusicFadesForAMatchAndIsSilentInTheBackground)
{
    EnterMainScene();
    SoundManager::PlayFindMatchSfx();
    // The fade takes between 0.5 s and 1.1 s, so the first reading falls inside it and the second
    // after it.
    engine.Advance(500ms);
    EXPECT_THAT(MusicGain(), testing::AllOf(testing::Gt(0), testing::Lt(1)));
    engine.Advance(600ms);
    EXPECT_EQ(MusicGain(), 0);

    SoundManager::MusicFadeIn();
    engine.Advance(1100ms);
    EXPECT_EQ(MusicGain(), 1);

    // Pausing and resuming change the gain at once, with no time for a fade.
    platform::Lifecycle::Instance->SetPaused(true);
    EXPECT_EQ(MusicGain(), 0);
    platform::Lifecycle::Instance->SetPaused(false);
    EXPECT_EQ(MusicGain(), 1);
}

TEST_F(Sound, AGamesSwitchesSilenceTheirOwnMixerAndAreRemembered)
{
    StartApp();
    GameSettingsManager* settings = GameSettingsManager::Instance;
    EXPECT_TRUE(settings->GetMusic() && settings->GetSfx());
    {
        // The sources point to mixers inside the settings, so this block ends them before the app
        // is started again.
        AudioSource music(SoundManager::winSfx, &settings->musicMixer);
        AudioSource effect(SoundManager::coinSfx, &settings->sfxMixer);
        music.Play();
        effect.Play();
        EXPECT_NEAR(app.Audio().Gain("win"), 0.79, 0.01);

        settings->SwitchMusic();
        EXPECT_EQ(app.Audio().Gain("win"), 0);
        EXPECT_EQ(app.Audio().Gain("coin"), 1);
        // Off is stored as -80 and gives a gain of exactly 0, not merely a low one.
        EXPECT_EQ(Preferences::Instance->GetInt("Music"), -80);
    }

    StartApp();
    // Fetched again because the restart may have replaced the instance.
    settings = GameSettingsManager::Instance;
    EXPECT_FALSE(settings->GetMusic());
    EXPECT_EQ(settings->musicMixer.Gain(), 0);

    settings->SwitchMusic();
    settings->SwitchSfx();
    EXPECT_TRUE(settings->GetMusic());
    EXPECT_EQ(Preferences::Instance->GetInt("Music"), GameSettingsManager::musicDefaultVolume);
    EXPECT_EQ(Preferences::Instance->GetInt("Sfx"), -80);
    EXPECT_EQ(settings->sfxMixer.Gain(), 0);
}
