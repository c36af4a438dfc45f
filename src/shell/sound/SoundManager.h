#pragma once

#include "engine/Job.h"
#include "engine/SceneObject.h"
#include "shell/sound/AudioSource.h"

// The app's own music and interface sounds, on two channels that the player can mute. It outlives every scene.
// The static functions do nothing while there is no instance.
class SoundManager : public SceneObject {
public:
    static inline SoundManager* Instance = nullptr;

    // The settings window stores 1 under these for a muted channel.
    static inline const QString SfxMuteKey = "SfxMute";
    static inline const QString MusicMuteKey = "MusicMute";

    static constexpr AudioClip backSfx{"back"};
    static constexpr AudioClip tabSfx{"tab"};
    static constexpr AudioClip startMatchmakingSfx{"start-matchmaking"};
    static constexpr AudioClip findMatchSfx{"find-match"};
    static constexpr AudioClip coinSfx{"coin"};
    static constexpr AudioClip winSfx{"win"};
    static constexpr AudioClip loseSfx{"lose"};
    static constexpr AudioClip clickSfx{"click"};
    static constexpr AudioClip shopSfx{"shop"};
    static constexpr AudioClip profileSfx{"profile"};
    static constexpr AudioClip receivedMessageSfx{"received-message"};
    static constexpr AudioClip groupMessageSfx{"group-message"};
    static constexpr AudioClip sendMessageSfx{"send-message"};
    static constexpr AudioClip coinSink{"coin-sink"};
    static constexpr AudioClip coinSource{"coin-source"};
    static constexpr AudioClip levelUp{"level-up"};
    static constexpr AudioClip achiv{"achievement"};

    SoundManager();

    // Cuts off the effect that is playing.
    static void PlaySfx(AudioClip clip);

    static void PlayClickSfx() { PlaySfx(clickSfx); }
    static void PlaySendMessageSfx() { PlaySfx(sendMessageSfx); }
    static void PlayStartMatchmakingSfx() { PlaySfx(startMatchmakingSfx); }
    static void PlayProfileSfx() { PlaySfx(profileSfx); }
    static void PlaySinkSfx() { PlaySfx(coinSink); }
    static void PlaySourceSfx() { PlaySfx(coinSource); }
    static void PlayLevelUpSfx() { PlaySfx(levelUp); }
    static void PlayShopSfx() { PlaySfx(shopSfx); }
    static void PlayAchivSfx() { PlaySfx(achiv); }

    static void PlayTabSfx();             // not over another effect
    static void PlayReceivedMessageSfx(); // not over another effect, and not during a game
    static void PlayGroupMessageSfx();    // not during a game
    static void PlayFindMatchSfx();       // and the music fades out

    // Silent by design. The screens announce these moments all the same, so that their sound is decided here alone.
    static void PlayBackSfx() {}
    static void PlayWinSfx() {}
    static void PlayLoseSfx() {}

    static void StartMusic();
    static void MusicFadeOut() { FadeMusicTo(0); }
    static void MusicFadeIn() { FadeMusicTo(1); }

    AudioSource musicAudio{AudioClip{"music"}};
    AudioSource sfxAudio;

private:
    static void PlaySfxIfIdle(AudioClip clip);
    static void FadeMusicTo(double volume);

    JobHandle m_fade;
    Publication<SoundManager> m_publication{Instance, this};
};
