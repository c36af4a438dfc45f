/*
 * Runs the support thread window: it takes messages from the manager, decides whether the player
 * may answer, and sends the answer. The newest support message and the last bubble of the thread
 * together settle whether the field is open, and SetInput must run after either changes. A sent
 * reply appears in the thread at once and is taken out again if the request fails. Activation
 * stores the newest ID as seen and hides the dot.
 */
#include "people/feed/support/SupportMessagesPanel.h"

#include "chat/manager/ChatManager.h"
#include "engine/Clock.h"
#include "people/feed/support/SupportMessagesManager.h"
#include "people/feed/support/SupportThread.h"
#include "shell/UI_Manager.h"
#include "shell/dialogs/DialogBoxManager.h"
#include "shell/header/HeaderPanel.h"
#include "shell/requests/Request.h"
#include "shell/toasts/SnackbarManager.h"
#include "transport/session/NetworkManager.h"
#include "transport/storage/DataPersistanceUtility.h"
#include "ui/text/Texts.h"

using nimbo::SupportMessage;

SupportMessagesPanel::SupportMessagesPanel()
    : UI_WindowBase(WindowType::SupportMessagesPanel, Layer::Pages)
    , messagesParent(new SupportThread(this))
{
}

void SupportMessagesPanel::OnCreated()
{
    UI_Manager::Instance->OnLangChanged.Subscribe(this, [this] { messagesParent->OnLangChanged(); });
    // Registering calls SetMessages on this panel straight away, with all that the manager has
    // stored.
    if (SupportMessagesManager::instance)
        SupportMessagesManager::instance->SetSupportMessagesPanel(this);
    SetInput();
}

void SupportMessagesPanel::ShowWindow(const WindowArgs& args)
{
    UI_WindowBase::ShowWindow(args);
    UI_Manager::Instance->headerPanel->EnableOrDisableHeaderImage(true);
}

void SupportMessagesPanel::OnBackClicked()
{
    UI_WindowBase::OnBackClicked();
    UI_Manager::Instance->headerPanel->EnableOrDisableHeaderImage(false);
}

void SupportMessagesPanel::OnActivated()
{
    UI_WindowBase::OnActivated();
    if (SupportMessagesManager::instance) {
        if (lastReceivedMessage)
            SupportMessagesManager::instance->SetLastSeenMessageId(lastReceivedMessage->ID);
        SupportMessagesManager::instance->HideRedDot();
    }
    // The property is a counter and not a flag, so each request to scroll is a change of value,
    // even two in a row.
    ++m_scrollToEnd;
    emit scrollToEndChanged();
    SetInput();
}

// Support messages must come oldest first, as the last one that is not empty becomes the message
// that a reply answers. A list without any keeps the earlier one and its ID.
int SupportMessagesPanel::SetMessages(const Records<SupportMessage>& messages)
{
    for (const Record<SupportMessage>& message : messages) {
        if (!message)
            continue;
        messagesParent->AddReceived(message);
        lastReceivedMessage = message;
        if (message->IsReplyable) {
            for (const Record<SupportMessage>& reply : message->SupportMessagesReplies)
                messagesParent->AddSent(reply);
        }
    }
    // Both the newest message and the last bubble may have changed by now, so the field is judged
    // once, after the whole list.
    SetInput();
    return lastReceivedMessage ? lastReceivedMessage->ID : 0;
}

bool SupportMessagesPanel::IsLastMessagePlayerMessage() const
{
    return messagesParent->IsLastMessagePlayerMessage();
}

void SupportMessagesPanel::SetInput()
{
    // A replyable message with no answer opens the field. Once the player's bubble stands last the
    // field closes, until that bubble is removed or another replyable message comes.
    const bool open = lastReceivedMessage && lastReceivedMessage->IsReplyable && !IsLastMessagePlayerMessage();
    // The signal goes out only on a real change; it also makes the placeholder be read again,
    // which depends on the same flag.
    if (open == m_replyOpen)
        return;
    m_replyOpen = open;
    emit inputChanged();
}

// These two are fixed texts, the same in both languages.
QString SupportMessagesPanel::Placeholder() const
{
    return m_replyOpen ? QStringLiteral("پاسخ خود را وارد کنید") : QStringLiteral("امکان پاسخ دادن نیست.");
}

void SupportMessagesPanel::SetInputText(const QString& text)
{
    const QString replaced = ChatManager::ReplaceEmojis(text);
    // The comparison uses the text after replacement, so setting the same text again sends no
    // signal.
    if (replaced == m_inputText)
        return;
    m_inputText = replaced;
    emit inputTextChanged();
}

void SupportMessagesPanel::SendNewMessage(const QString& text)
{
    // An empty text or a closed field ends here, before the confirmation is considered.
    if (text.isEmpty() || !m_replyOpen)
        return;
    if (DataPersistanceUtility::LoadDataFromPreferences<bool>(dontShowDialogBoxFileName)) {
        SendTheMessage(text);
        return;
    }
    // The text is copied into the handler, because the player answers the box after this method
    // has returned.
    DialogBoxManager::instance->NewDialogBox(this, {.content = LocalText::Key("Sure?"),
                                                    .onRightButtonClick =
                                                        [this, text](bool checked) {
                                                            SendTheMessage(text);
                                                            if (checked)
                                                                DataPersistanceUtility::SaveDataToPreferences(
                                                                    true, dontShowDialogBoxFileName);
                                                        },
                                                    .showLeftButton = true});
}

void SupportMessagesPanel::SendTheMessage(const QString& text)
{
    // The bubble is added before the request goes out, and its number is kept so that a failure
    // removes this very bubble.
    const quint64 bubble = messagesParent->AddSent(
        SupportMessage{.Message = text, .Time = DateTime::From(Clock::Instance->UtcNow()), .IsReplyable = false});
    // A null answer, a lost request and an answer with a false result all end in OnReplyFailed;
    // success needs nothing more, as the bubble already stands.
    NetworkManager::DoSomethingAfterConnected({this, [this, bubble, text] {
                                                   Request(this, NetworkManager::SendReplySupportMessage,
                                                           lastReceivedMessage->ID, text)
                                                       .OnNull([this, bubble, text] { OnReplyFailed(bubble, text); })
                                                       .OnLost([this, bubble, text] { OnReplyFailed(bubble, text); })
                                                       .Then([this, bubble, text](const auto& res) {
                                                           if (!res.Result)
                                                               OnReplyFailed(bubble, text);
                                                       });
                                               }});
    SetInputText({});
    // The player's bubble is now the last, so this closes the field against a second answer.
    SetInput();
    ++m_scrollToEnd;
    emit scrollToEndChanged();
}

// A reply that did not go through gives the player the text back, to send again.
void SupportMessagesPanel::OnReplyFailed(quint64 bubble, const QString& text)
{
    // The bubble has to go before SetInput runs, or the thread would still end with the player's
    // message and the field would stay closed over the returned text.
    messagesParent->RemoveSent(bubble);
    SetInputText(text);
    SetInput();
    SnackbarManager::instance->NewSnackbar(Texts::Get("Error"));
}

void SupportMessagesPanel::OpenSupportPanelClicked()
{
    UI_Manager::Instance->OpenSupport(LocalText::Key("Send_Message_Support"));
}

QString SupportMessagesPanel::SupportName()
{
    return QStringLiteral("پشتیبانی پیمورا");
}

QString SupportMessagesPanel::AvatarPath()
{
    return SupportMessagesManager::supportAvatarUrl();
}
