/*
 * Shows the running game's data to QML and sends the top bar's clicks on to UI_InGamePanel.
 * Present takes what it needs from a GameViewData, and Refresh derives the texts and the loading
 * state from it, again whenever the language changes. All properties share the one changed signal,
 * so a setter has to emit it or the screen keeps its old values.
 */
#include "lobby/game/UI_InGameTopPanel.h"

#include "lobby/game/GameViewData.h"
#include "lobby/game/UI_InGamePanel.h"
#include "lobby/native/PimoraNativeGame.h"
#include "messages/hub/PicturePaths.h"
#include "shell/UI_Manager.h"
#include "shell/values/HexColor.h"

UI_InGameTopPanel::UI_InGameTopPanel()
    : UI_WindowBase(WindowType::InGame, Layer::Game)
{
}

void UI_InGameTopPanel::OnCreated()
{
    UI_Manager::Instance->OnLangChanged.Subscribe(this, &UI_InGameTopPanel::Refresh);
}

void UI_InGameTopPanel::Present(const GameViewData* view)
{
    // The pointer is kept, not a copy, and Refresh reads through it on a language change.
    // Present(nullptr) therefore has to come before the view is deleted.
    m_game = view;
    m_inSight = view != nullptr;
    m_webView = view ? view->webView : nullptr;
    m_nativeGame = view ? view->nativeGame : nullptr;
    m_chatPanel = view ? view->chatPanel : nullptr;
    // Without a view the colour stays as it was, and Refresh likewise leaves name, picture and
    // loading at their last values.
    if (view)
        m_color = Utility::HtmlColor(view->Colors()->GameBackColor);
    Refresh();
}

void UI_InGameTopPanel::Refresh()
{
    if (m_game) {
        const auto& game = m_game->runningGameData.GameConfig;
        m_gameName = UI_Manager::LocalisedString(game->LocalisedName);
        m_gamePicture = nimbo::PicturePath(game->NameEn, game->ThumbnailUrl);
        m_loading = !m_game->htmlGameLoaded;
    }
    emit changed();
}

void UI_InGameTopPanel::SetInSight(bool inSight)
{
    m_inSight = inSight;
    emit changed();
}

void UI_InGameTopPanel::SetColor(const QColor& color)
{
    m_color = color;
    emit changed();
}

void UI_InGameTopPanel::OnBackClicked()
{
    UI_InGamePanel::Instance->BackClicked();
}

void UI_InGameTopPanel::OptionsBtnClicked()
{
    UI_InGamePanel::Instance->OptionsBtnClicked();
}
