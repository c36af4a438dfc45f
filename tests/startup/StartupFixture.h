/*
 * Plays the app's start for tests: each helper that acts then advances the engine's clock by a set
 * span, so that what the action set off has time to run before the test looks.
 */
#pragma once

#include "Destinations.h"
#include "appdriver/AppTest.h"
#include "shell/wallet/ResourceManager.h"
#include "ui/text/Texts.h"

struct StartupFixture : AppTest {
    // Long enough for all that the start shows by itself.
    void StartAndWait()
    {
        EnterMainScene();
        engine.Advance(3s);
    }

    void Open(WindowType type)
    {
        Shell().OpenWindow(type);
        engine.Advance(1s);
    }

    void TapAndWait(const QString& path)
    {
        app.Tap(path);
        engine.Advance(1s);
    }

    // A null string while no snackbar shows.
    QString Toast() { return app.Shows("SnackbarItem") ? app.TextOf("SnackbarItem") : QString(); }

    static UI_Manager& Shell() { return *UI_Manager::Instance; }
    static int Coins() { return ResourceManager::instance->GetCoins(); }

    Destinations destinations;
};
