/*
 * Plays the quiz's music and effects from audio sources of its own, with the music and the timer
 * looping.
 */
#include "games/zelkor/screens/ZelkorSoundManager.h"

#include "engine/DelayedCall.h"
#include "shell/sound/SoundManager.h"

namespace {

constexpr auto NewQuestionSfxDelay = 100ms;

} // namespace

ZelkorSoundManager::ZelkorSoundManager()
{
    musicSource.loop = true;
    timer.loop = true;
}

void ZelkorSoundManager::StartMusic()
{
    if (!SoundManager::Instance->musicAudio.IsMuted())
        musicSource.Play();
    // Mutes the effects once for the whole game, so StartMusic should run before the first of them
    // plays.
    for (AudioSource* effect : {&correctAnswer, &wrongAnswer, &timer, &newQuestion})
        effect->SetMuted(SoundManager::Instance->sfxAudio.IsMuted());
}

void ZelkorSoundManager::PlayNewQuestionSfx()
{
    CallAfter(this, NewQuestionSfxDelay, [this] { newQuestion.Play(); });
}

void ZelkorSoundManager::OnDestroyed()
{
    // These two loop and would not end by themselves.
    musicSource.Stop();
    timer.Stop();
}
