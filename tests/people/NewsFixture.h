#pragma once

#include "appdriver/AppTest.h"
#include "shell/UI_Manager.h"
#include "shell/reddots/RedDotManager.h"
#include "transport/storage/DataPersistanceUtility.h"

// The people tab with its news and support rows, and the dots that roll up from them.
struct FeedRowsTest : AppTest {
    // The app as it starts again with this value stored, as after an earlier session.
    void StartWithStored(const QString& key, int value)
    {
        EnterMainScene();
        DataPersistanceUtility::SaveDataToPreferences(value, key);
        EnterMainScene();
    }

    static int Stored(const QString& key) { return DataPersistanceUtility::LoadDataFromPreferences<int>(key); }

    void OpenPeople()
    {
        UI_Manager::Instance->OpenFriendsTab();
        engine.Advance(1s);
    }

    void TapAndSettle(const QString& path)
    {
        app.Tap(path);
        engine.Advance(1s);
    }

    // A long list opened by its button, the first time and again: it shows its last text at the bottom. The window asks
    // for the end before its first opening has made the view, which has to go there by itself.
    void ExpectOpensAtItsEnd(const QString& list, const QString& button, const QString& last)
    {
        EnterMainScene();
        for (const char* opening : {"first", "later"}) {
            SCOPED_TRACE(opening);
            OpenPeople();
            TapAndSettle(button);
            EXPECT_TRUE(app.Property(list, "atYEnd").toBool());
            EXPECT_FALSE(app.Property(list, "atYBeginning").toBool());
            EXPECT_TRUE(app.Texts(list).contains(last));
            app.PressBack();
            engine.Advance(1s);
        }
    }

    static bool IsOpen(WindowType type) { return UI_Manager::Instance->IsWindowOpen(type); }

    // The row's own dot, the friends sub-tab's and the footer's people tab's.
    static std::array<bool, 3> Dots(RedDotType row)
    {
        const RedDotManager& dots = *RedDotManager::instance;
        return {dots.IsRedDotActive(row), dots.IsRedDotActive(RedDotType::FriendsAndGroups_Friends),
                dots.IsRedDotActive(RedDotType::FriendsAndGroups_Navigationbar)};
    }
    static constexpr std::array<bool, 3> AllDots{true, true, true};
    static constexpr std::array<bool, 3> NoDots{false, false, false};
};
