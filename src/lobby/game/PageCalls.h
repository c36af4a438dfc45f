#pragma once

#include "platform/webview/WebView.h"

class GameViewData;

// The calls that the app makes into a game page. The pages rely on every byte of these statements.
namespace GamePage {

using OnResult = platform::WebPage::OnResult;

struct StartArguments {
    bool isBot = false;
    QString serverAddress;
    QString assetBaseUrl;
    int roomId = 0;
    int playerId = 0;
    QString settings; // JSON
    QString botData;  // JSON, and empty unless the page plays the opponent
    bool isInTutorial = false;
};

StartArguments StartArgumentsOf(const GameViewData& view);

void StartGame(platform::WebView& page, const StartArguments& arguments);
void ResignGame(platform::WebView& page, OnResult onCalled);
void SetAudioOptions(platform::WebView& page, bool on);
void NativeConnect(platform::WebView& page);
void NativeDisconnect(platform::WebView& page);

} // namespace GamePage
