#pragma once

#include "engine/Publication.h"

#include <QRandomGenerator>

// The one source of chance for play and decoration, which tests seed or replace. It is not for secrets.
class Random {
public:
    static inline Random* Instance = nullptr;

    explicit Random(quint32 seed = QRandomGenerator::system()->generate())
        : m_generator(seed)
    {
    }
    virtual ~Random() = default;

    // From 0 up to, but never, 1. Every other draw is made from this one.
    virtual double Value() { return m_generator.generateDouble(); }

    double Range(double from, double to) { return from + (to - from) * Value(); }

    // From `from` up to, but never, `end`. An empty range gives `from`.
    int Range(int from, int end)
    {
        const qint64 count = std::max<qint64>(qint64(end) - from, 0);
        return static_cast<int>(from + static_cast<qint64>(static_cast<double>(count) * Value()));
    }

private:
    QRandomGenerator m_generator;
    Publication<Random> m_publication{Instance, this};
};
