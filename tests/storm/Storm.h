#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <set>

// One run of the storm: a seed, and how many steps to play from it.
struct StormPlan {
    quint32 seed = 1;
    int steps = 2000;
};

// What a run saw, printed at its end.
struct StormReport {
    int stepsTaken = 0;
    QStringList steps;         // every step and what followed it, in order
    std::set<QString> screens; // every screen that was on top after a step
    std::set<QString> windows; // the class of every window that showed, on the back stack or as the loading overlay
    std::map<QString, int> stepsOn; // how many steps began with each window on top, or with each scene bare
    QStringList failures;
    QStringList logTail; // the app's last lines
};

// Plays the whole app against the stand-in as the plan says. Each step is a tap, a long press, typing, back, time
// passing or a change of the stand-in's behaviour, all drawn from the seed, so that the same plan plays the same run.
// Fails on any warning of Qt or QML, an exception in the log, or a wait that never ends; after the last step the
// faults stop and the app must come to rest in the lobby, with the stand-in's wallet and every reward once.
StormReport RunStorm(const StormPlan& plan);

// The class names of every window that the app can make: each class that derives from UI_WindowBase and that no other
// derives from, as moc recorded them while the libraries built.
std::set<QString> AppWindows();

// Steps of the running storm, for a crash to print.
QStringList LastStormSteps(int count);
