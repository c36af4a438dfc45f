// What a game page may tell the app. Paths and argument names are shared with the pages, and their case matters.

#include "engine/Log.h"
#include "lobby/game/GameViewData.h"
#include "lobby/game/UI_InGamePanel.h"
#include "platform/webview/PageMessage.h"
#include "shell/UI_Manager.h"
#include "shell/analytics/GameAnalyticsManager.h"

#include <cmath>

namespace {

// Carries the name of the argument that failed from the reading methods to the catch in
// OnMessageReceivedFromWebView, which logs it.
struct BadArgument {
    QString key;
};

// A message as its handler sees it. Reading an argument that is missing or malformed throws, before the handler acts.
struct Received {
    QString Text(const QString& key) const
    {
        const auto text = message.Arg(key);
        return text ? *text : throw BadArgument{key};
    }

    int Int(const QString& key) const
    {
        bool isNumber = false;
        // The whole text must be a number that fits an int: "12" passes, while "1.5", "12px" and
        // an empty text throw.
        const int value = Text(key).toInt(&isNumber);
        return isNumber ? value : throw BadArgument{key};
    }

    // Only a missing argument counts as zero. One that is there but malformed still throws, and
    // the message is ignored.
    int IntOrZero(const QString& key) const { return message.Arg(key) ? Int(key) : 0; }

    double Decimal(const QString& key) const
    {
        bool isNumber = false;
        const double value = Text(key).toDouble(&isNumber);
        // The conversion also accepts "inf" and "nan" as numbers, so the finite check is needed to
        // keep them out of analytics.
        return isNumber && std::isfinite(value) ? value : throw BadArgument{key};
    }

    // These are references, so a Received is good only during the handler's call. A handler must
    // copy what it wants to keep.
    const platform::PageMessage& message;
    UI_InGamePanel& panel;
    const GameViewData& view;
};

using In = const Received&;

// clang-format off
const QHash<QString, void (*)(In)> Handlers = {
    {"GameLoaded",          [](In in) { in.panel.GameLoaded(); }},
    {"GameReallyStarted",   [](In in) { in.panel.GameReallyStarted(nimbo::Platforms::WebView); }},
    {"GameFinished",        [](In in) { in.panel.GameFinished(in.Int("Prize")); }},
    {"GameClosed",          [](In in) { in.panel.GameClosed(GameCloseReason{in.Int("Reason")}, in.IntOrZero("Score")); }},
    {"EndGameWithBot",      [](In in) { in.panel.EndGameWithBot(in.Int("Result"), in.view.findMatchUpdate->FirstBotID); }},
    {"OptionsClicked",      [](In in) { in.panel.OptionsBtnClicked(); }},
    {"AvatarClickedInGame", [](In in) { UI_Manager::Instance->AvatarClickedInGame(in.Int("id")); }},
    {"SetBgColor",          [](In in) { in.panel.SetChatBgColor(in.Text("color")); }},
    {"LogMessage",          [](In in) { Log::Warning(in.Text("Message")); }},

    {"SendDesignEvent",          [](In in) { GameAnalyticsManager::DesignEvent(in.Text("Event")); }},
    {"SendDesignEventWithValue", [](In in) { GameAnalyticsManager::DesignEvent(in.Text("Event"), in.Decimal("Value")); }},
    {"SendCustomEvent",          [](In in) { in.view.analytics.SendCustomEvent(in.Text("Event"), in.view.start.isInGlobalGroup); }},
    {"SendFPSDropEven",          [](In in) { in.view.analytics.SendFPSDropEven(in.Int("fps")); }},
    {"SendAvgAndMedFPSEvent",    [](In in) { in.view.analytics.SendAvgAndMedFPSEvent(in.Int("Avg"), in.Int("Med")); }},
};
// clang-format on

} // namespace

// Every message is logged with its arguments, then looked up by its path and handed to its handler
// with the panel and the current view. Without a game it is dropped, since the handlers rely on a
// view.
void UI_InGamePanel::OnMessageReceivedFromWebView(const platform::PageMessage& message)
{
    if (!currentView) {
        Log::Error("Game View Not Found!!!");
        return;
    }

    AddLog("FromC3: " + message.path);
    for (const auto& [key, value] : message.args) {
        AddLog("C3 args key: " + key);
        AddLog("C3 args value: " + value);
    }

    try {
        // An unknown path yields a null pointer and is passed over. Its log lines above are then
        // its only trace.
        if (const auto handle = Handlers.value(message.path))
            handle({message, *this, *currentView});
    } catch (const BadArgument& bad) {
        // A bad argument costs just this one message. The game goes on, and other kinds of
        // exception are not caught here.
        Log::Error(
            QString("[UI_InGamePanel] %1 is ignored: its %2 is missing or malformed").arg(message.path, bad.key));
    }
}
