#pragma once

#include "engine/SceneObject.h"
#include "shell/sound/AudioSource.h"
#include "shell/sound/GameSettingsManager.h"

// The quiz's own sounds. They obey the app's mute settings as these are at the start, and the quiz's switches at once.
class ZelkorSoundManager : public SceneObject {
public:
    ZelkorSoundManager();

    void StartMusic();
    void PlayAnswerSfx(bool correct) { (correct ? correctAnswer : wrongAnswer).Play(); }
    void PlayNewQuestionSfx();
    void PlayTimerSfx() { timer.Play(); }
    void StopTimerSfx() { timer.Stop(); }

private:
    void OnDestroyed() override;

    AudioSource musicSource{AudioClip{"quiz-music"}, &GameSettingsManager::Instance->musicMixer};
    AudioSource correctAnswer{AudioClip{"quiz-correct"}, &GameSettingsManager::Instance->sfxMixer};
    AudioSource wrongAnswer{AudioClip{"quiz-wrong"}, &GameSettingsManager::Instance->sfxMixer};
    AudioSource timer{AudioClip{"quiz-timer"}, &GameSettingsManager::Instance->sfxMixer};
    AudioSource newQuestion{AudioClip{"quiz-question"}, &GameSettingsManager::Instance->sfxMixer};
};
