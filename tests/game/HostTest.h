#pragma once

#include "appdriver/GameTest.h"
#include "lobby/game/UI_InGamePanel.h"
#include "shell/UI_Manager.h"
#include "shell/windows/BackManager.h"
#include "ui/stage/Stage.h"

// Stands in for the chat, and keeps what the game's screen asks of it.
struct ProbeChat : QObject, lobby::GameChat {
    // The main scene connects the app's own chat as it is built. The probe takes the port back before a game opens.
    explicit ProbeChat(TestEngine& engine)
    {
        engine.AddPump(this, [this] {
            lobby::gameChat.Connect(this);
            return false;
        });
    }

    ViewObject* CreatePanel(SceneObject&, const lobby::GameChatSetup& setup) override
    {
        panels.push_back(setup);
        return nullptr;
    }
    void SetBackColor(const QColor& value) override { color = value; }
    void RemoveGameMessage(int channelId, int, bool tellServer, GameMessageRemovalReason reason) override
    {
        removals << QString("%1 %2 %3").arg(channelId).arg(tellServer ? "told" : "untold").arg(int(reason));
    }

    std::vector<lobby::GameChatSetup> panels;
    QColor color;
    QStringList removals; // "-1 told 8": the channel, whether the server is told, the reason
};

struct HostTest : GameTest {
    static constexpr int StartingCoins = 1000;

    static bool IsOpen(WindowType window) { return UI_Manager::Instance->IsWindowOpen(window); }

    int CallsOf(const QString& function) { return int(Page().scripts.filter('"' + function + '"').size()); }

    template <class Req>
    int Sent() const
    {
        return int(hub.Received<Req>().size());
    }

    // Nothing of a game is left: no screen, no pop-up, no page, no lock, and the music is back.
    void ExpectBackInLobby()
    {
        EXPECT_FALSE(IsGameOpen());
        for (const WindowType window : {WindowType::InGame, WindowType::InGameOptions, WindowType::InGameResignConfirm})
            EXPECT_FALSE(IsOpen(window));
        EXPECT_FALSE(app.Shows("MatchmakingPanel"));
        EXPECT_TRUE(std::ranges::none_of(app.Browser().pages, &FakeWebPage::IsOpen));
        EXPECT_FALSE(BackManager::instance->DontDoAnything());
        EXPECT_TRUE(Stage::Instance->ItemOf(Layer::TabWindows).isVisible());
        EXPECT_TRUE(engine.AdvanceUntil([this] { return app.Audio().Gain("music") == m_lobbyMusic; }, 5s));
    }

    void EnterLobby()
    {
        EnterMainScene();
        engine.Advance(3s);
        m_lobbyMusic = app.Audio().Gain("music");
        ASSERT_GT(m_lobbyMusic, 0);
    }

    ProbeChat chat{engine};

private:
    double m_lobbyMusic = 0;
};
