/*
 * Carries out what the player picks in a chat's options, using the friend id, chat panel and
 * message id stored beforehand. Blocking acts at once, while removing a friend waits for a
 * dialog's answer. Both then close the chat along with the options; reporting closes the options
 * alone and passes the message to the chat manager.
 */
#include "chat/options/ChatOptionsPanel.h"

#include "chat/Ports.h"
#include "chat/panel/ChatPanel.h"
#include "chat/window/ChatUiManager.h"
#include "messages/hub/Configuration.h"
#include "shell/UI_Manager.h"
#include "shell/dialogs/DialogBoxManager.h"
#include "transport/session/NetworkManager.h"

ChatOptionsPanel::ChatOptionsPanel(Layer layer)
    : UI_WindowBase(WindowType::ChatOptions, layer)
{
}

void ChatOptionsPanel::SetFieldsAndUI(int id, ChatPanel* panel)
{
    friendOrGroupId = id;
    chatPanel = panel;
}

void ChatOptionsPanel::SetOptions(bool blockFriend, bool reportMessage, bool removeFriend)
{
    m_block = blockFriend;
    m_report = reportMessage;
    m_remove = removeFriend;
    // One signal serves all three properties, so it is sent after the last flag is set and a
    // listener never reads a half-changed set.
    emit optionsChanged();
}

void ChatOptionsPanel::BlockClicked()
{
    chatports::friends->BlockFriend(friendOrGroupId);
    HideWithChat();
}

void ChatOptionsPanel::RemoveClicked()
{
    DialogBoxManager::instance->NewDialogBox(this, {.title = LocalText::Key("Delete_Friend"),
                                                    .content = LocalText::Key("Sure?"),
                                                    .iconColor = ColorName::White,
                                                    .onRightButtonClick =
                                                        [this](bool) {
                                                            // The id is read when the button is pressed, not
                                                            // when the dialog opens, because the lambda holds
                                                            // the panel and not a copy.
                                                            chatports::friends->RemoveFriend(friendOrGroupId);
                                                            HideWithChat();
                                                        },
                                                    .showLeftButton = true});
}

void ChatOptionsPanel::ReportMessageClicked()
{
    Close();
    // A running game's chat reports without a question. If the chat panel is already gone, the
    // test fails and the question is asked.
    if (chatPanel && chatPanel->chatType == ChatType::GAMEPLAY) {
        Report();
        return;
    }
    // The configuration's question, in the language of the moment.
    const LocalText question(
        [] { return UI_Manager::LocalisedString(NetworkManager::Configs->Configs->Chat->LocalisedReportMessage); });
    DialogBoxManager::instance->NewDialogBox(this, {.title = LocalText::Key("Report_message"),
                                                    .content = question,
                                                    .iconColor = ColorName::Black,
                                                    .onRightButtonClick = [this](bool) { Report(); },
                                                    .showLeftButton = true});
}

// Works from the stored message id, so closing the options first loses nothing. Without a chat
// panel the zone falls back to Zone1, the one a friend's chat has.
void ChatOptionsPanel::Report()
{
    // The panel's zone: a game's chat that goes on from a friend's reports as that friend's.
    const chat::Zones zone = chatPanel ? chatPanel->GetZone() : chat::Zones::Zone1;
    ChatManager::instance->ReportMessage(zone, messageId);
}

void ChatOptionsPanel::HideWithChat()
{
    Close();
    // The QPointer turns null when the chat panel is destroyed, so a panel that is gone by now is
    // skipped.
    if (chatPanel)
        chatPanel->chatUiManager->Close();
}
