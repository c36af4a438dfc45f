#pragma once

#include "engine/Publication.h"
#include "engine/SceneObject.h"
#include "shell/sound/AudioMixer.h"

// The music and effect volumes of the native games, which route their audio sources through these two mixers.
// It outlives every scene, and sets the screen up for play: always awake, and one finger at a time.
class GameSettingsManager : public SceneObject {
public:
    static inline GameSettingsManager* Instance = nullptr;

    // In decibels. A channel is on exactly when it has this volume.
    static constexpr int musicDefaultVolume = -2;
    static constexpr int sfxDefaultVolume = 0;

    void SwitchMusic();
    void SwitchSfx();
    bool GetMusic() const { return music == musicDefaultVolume; }
    bool GetSfx() const { return sfx == sfxDefaultVolume; }

    AudioMixer musicMixer;
    AudioMixer sfxMixer;

private:
    static inline const QString musicKey = "Music";
    static inline const QString sfxKey = "Sfx";

    void OnCreated() override;
    void LoadSetting();
    void SaveSetting() const;
    void SetMusicMixerVolume() { musicMixer.SetVolume(music); }
    void SetSfxMixerVolume() { sfxMixer.SetVolume(sfx); }

    int music = musicDefaultVolume;
    int sfx = sfxDefaultVolume;
    Publication<GameSettingsManager> m_publication{Instance, this};
};
