#pragma once

#include "appdriver/AppTest.h"
#include "people/profile/UI_RegisterLoginPanel.h"
#include "people/profile/achievements/AchItemInProfile.h"
#include "shell/UI_Manager.h"
#include "standin/state/Profiles.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

// The own profile against the stand-in, for a player whose record of games a test sets before the app starts.
struct ProfileTest : AppTest {
    standin::Profiles& Profiles() { return standin::Profiles::Of(standIn); }
    standin::GameRecord& Record() { return Profiles().RecordOf(Player().ID); }

    // Brings the account's achievements up to the record, without telling the app.
    void Played(std::vector<std::pair<int, int>> plays, std::vector<std::pair<int, int>> wins = {})
    {
        Record().Plays = Map<int, int>(std::move(plays));
        Record().Wins = Map<int, int>(std::move(wins));
        Profiles().Review(Player());
    }

    void OpenProfile()
    {
        UI_Manager::Instance->OpenWindow(WindowType::RegisterLogin);
        engine.Advance(1s);
    }

    static UI_RegisterLoginPanel& Panel() { return *UI_RegisterLoginPanel::instance; }

    std::vector<int> StripIds()
    {
        std::vector<int> ids;
        for (const auto* row : Panel().AchievementRows())
            ids.push_back(row->Id());
        return ids;
    }

    QString Toast() { return app.Shows("SnackbarItem") ? app.TextOf("SnackbarItem") : QString(); }
};
