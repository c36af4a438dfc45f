#pragma once

#include <QString>

#include <map>
#include <vector>

namespace bench {

// The samples of all the runs of one program, by name.
class Figures {
public:
    void Add(const QString& name, double value) { m_samples[name].push_back(value); }

    // Throws when no run gave such a sample.
    double Median(const QString& name) const;
    bool Has(const QString& name) const { return m_samples.contains(name); }

    // What follows the prefix in each name that has it.
    QStringList NamesAfter(const QString& prefix) const;

private:
    std::map<QString, std::vector<double>> m_samples;
};

// Each measure with its median, its baseline, their ratio and its target: first the whole app's, then those of its
// parts; then the games' time and memory, and the times of every window. The live chat's starts give only their hidden
// figure, those of the shop and the events their memory and wheel, those that open every window 20 times their memory
// before and after, and those that play 200 games their memory after the 20th and the last, and the time that each game
// took.
void PrintMeasures(const Figures& app, const Figures& bare, const Figures& liveChat, const Figures& shopAndEvents,
                   const Figures& reopening, const Figures& games);

// The times of every window alone, and those of the tour's rows that open or fill one, for the tour's starts only.
void PrintOpenings(const Figures& app);

} // namespace bench
