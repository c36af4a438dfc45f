#pragma once

#include "engine/Event.h"

#include <algorithm>
#include <cmath>

// One volume, in decibels, for all the audio sources that are routed through it.
class AudioMixer {
public:
    static constexpr int Off = -80;

    void SetVolume(int decibels)
    {
        m_gain = decibels <= Off ? 0 : std::pow(10.0, std::min(decibels, 0) / 20.0);
        Changed.Raise(m_gain);
    }
    double Gain() const { return m_gain; }

    Event<double> Changed; // with the gain

private:
    double m_gain = 1;
};
