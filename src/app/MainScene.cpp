#include "app/MainScene.h"

#include "lobby/matchmaking/MatchmakingManager.h"
#include "lobby/preloading/GamesDownloadManager.h"
#include "lobby/webpanel/PublicWebViewPanel.h"
#include "shell/UI_Manager.h"

void BuildMainScene(SceneObject& root)
{
    auto* ui = root.Create<UI_Manager>();
    ui->Create<PublicWebViewPanel>();
    root.Create<GamesDownloadManager>();
    root.Create<MatchmakingManager>();
}
