/*
 * Runs one chat window: it settles which of four layouts the chat has, fills its header and
 * colours, sends typed text and keeps the message area above the soft keyboard. SetChatUi stores
 * the chat's kind and whether it is in a game; Template derives the layout from them, and the Has…
 * queries and click handlers follow that. Text being sent goes to the chat manager and, without
 * waiting for a reply, into the panel and the message rows. Focus on the input field starts a
 * routine that measures the keyboard and then tweens the bottom inset, while losing focus or
 * hiding the window brings the inset back to rest. Changes are announced through signals, and the
 * message list and side panels are created on first use.
 */
#include "chat/window/ChatUiManager.h"

#include "chat/Ports.h"
#include "chat/invitations/ChatGameRequestPanel.h"
#include "chat/options/ChatOptionsPanel.h"
#include "chat/panel/ChatPanel.h"
#include "chat/stickers/ChatStickersPanel.h"
#include "chat/widgets/ChatLoadingPanel.h"
#include "chat/widgets/ChatWatchAdForPublicChatPanel.h"
#include "chat/window/ChatMessageList.h"
#include "engine/DelayedCall.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "lobby/tutorial/TutorialManager.h"
#include "messages/hub/GameCatalogue.h"
#include "platform/keyboard/SoftKeyboard.h"
#include "shell/UI_Manager.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/header/HeaderPanel.h"
#include "shell/values/HexColor.h"
#include "shell/windows/BackManager.h"
#include "transport/session/NetworkManager.h"
#include "transport/storage/DataPersistanceUtility.h"
#include "ui/stage/Stage.h"
#include "ui/text/LocalText.h"

#include <cmath>

namespace {

// The pause before the first question about the keyboard's height, which leaves it time to open.
constexpr Seconds KeyboardOpening = 1s;
// One asking a frame, so each of the two waits gives up after 1000 frames, about 17 seconds at 60
// frames a second.
constexpr int MostAskingsForKeyboard = 1000;
constexpr Seconds PullDuration = 0.3s;
// Above the keyboard, the message area keeps this much of the input bar in sight.
constexpr double AboveKeyboard = 195;
// The keyboard's own strip covers the input field, which then needs only a sliver more.
constexpr double InputFieldMargin = 35;
// Names a stored preference; with another name the wrong-height event would be reported once more
// on devices that have already sent it.
const QString KeyboardWrongValueKey = QStringLiteral("kwv");

} // namespace

ChatUiManager::ChatUiManager(ChatPanel* panel, Layer layer)
    : UI_WindowBase(WindowType::ChatPanel, layer)
    , currentChatPanel(panel)
{
}

ChatUiManager::~ChatUiManager() = default;

void ChatUiManager::OnCreated()
{
    NetworkManager::OnChatBanEnded.Subscribe(this, &ChatUiManager::RefreshChatIsNotAvailable);
    // The headline is translated whenever it is read, so a change of language needs only the
    // signals that make the view read again.
    connect(LocalizationManager::Instance, &LocalizationManager::languageIndexChanged, this, [this] {
        emit headerChanged();
        emit noticeChanged();
    });
}

ChatMessageList* ChatUiManager::Messages() const
{
    // Reading the list is const to callers, but the first read creates it, and the list needs a
    // window it may change, hence the cast.
    if (!m_list)
        m_list = new ChatMessageList(const_cast<ChatUiManager*>(this));
    return m_list;
}

ChatUiManager::ChatTemplate ChatUiManager::Template() const
{
    // Being in a game outranks the chat's type: a group chat shown with isInGame set gets the
    // InGame layout, not Group or Live.
    if (isInGame || m_chatType == ChatType::GAMEPLAY)
        return ChatTemplate::InGame;
    // Without a panel to say that it is live, a group's chat counts as an ordinary group.
    if (m_chatType == ChatType::GROUP)
        return currentChatPanel && currentChatPanel->isLiveChatPanel ? ChatTemplate::Live : ChatTemplate::Group;
    return ChatTemplate::Friend;
}

// A friend's chat has the friend's card in its header, with the options and the profile behind it.
bool ChatUiManager::HasOptions() const
{
    return Template() == ChatTemplate::Friend;
}

bool ChatUiManager::HasIconButton() const
{
    return Template() == ChatTemplate::Friend;
}

// Only beside a game may the chat be silenced, since it cannot be closed there.
bool ChatUiManager::HasMuteButton() const
{
    return Template() == ChatTemplate::InGame;
}

// Games are suggested in friends' and groups' chats; the live chat and a game's own chat are for talk.
bool ChatUiManager::HasSuggestGame() const
{
    return Template() == ChatTemplate::Friend || Template() == ChatTemplate::Group;
}

// Registering, buying VIP and writing to support all leave the chat, which a running game cannot.
bool ChatUiManager::HasNoticeActions() const
{
    return Template() != ChatTemplate::InGame;
}

// Only public chats, a public group's and the live chat, are unlocked by adverts and held back by level.
bool ChatUiManager::HasWatchAdBox() const
{
    return Template() == ChatTemplate::Group || Template() == ChatTemplate::Live;
}

// The chat's identity and kind are stored first because the template, the icon's handler and the
// listeners to the signals at the end depend on them. friendUserInfo may be null, but
// inGameChatColors must be set when inGame is true, as it is dereferenced then. A chat that is
// neither FRIEND nor GROUP leaves the avatar, icon and badge as they were.
void ChatUiManager::SetChatUi(int id, const Record<nimbo::InGameChatColors>& inGameChatColors, const QString& chatTitle,
                              int chatAvatar, int /*channelMembersCount*/, bool inGame, bool isGlobal,
                              ChatType chatType, bool isFriendVip, const Record<nimbo::ShortUserInfo>& friendUserInfo)
{
    friendOrGroupId = id;
    isInGame = inGame;
    m_isGlobal = isGlobal;
    m_chatType = chatType;
    m_title = chatTitle;

    if (chatType == ChatType::FRIEND) {
        m_avatarId = chatAvatar;
        // A photo address that is empty or only spaces is not taken over.
        if (friendUserInfo && !friendUserInfo->ProfilePhotoUrl.trimmed().isEmpty())
            m_photoUrl = friendUserInfo->ProfilePhotoUrl;
        m_vipBadge = isFriendVip;
        if (friendUserInfo) {
            m_headline = friendUserInfo->LocalisedHeadlineAchievementTitle;
            m_hasHeadline = friendUserInfo->HeadlineAchievementID != 0;
        }
        // Fills in the handler that IconClicked later runs, bound to the id stored above.
        UI_Manager::SetAvatarButtonHandler(m_iconButton, friendOrGroupId);
    } else if (chatType == ChatType::GROUP) {
        m_groupIconId = chatAvatar;
        m_vipBadge = false;
    }

    if (isInGame) {
        // A colour that the room type leaves out, or writes wrongly, stays white.
        const auto& colors = *inGameChatColors;
        m_backColor = Utility::HtmlColor(colors.GameBackColor);
        m_iconColor = Utility::HtmlColor(colors.IconColor);
        selfBubbleColor = Utility::HtmlColor(colors.SelfBubbleColor);
        otherBubbleColor = Utility::HtmlColor(colors.OtherBubbleColor);
        selfTextColor = Utility::HtmlColor(colors.SelfFontColor);
        otherTextColor = Utility::HtmlColor(colors.OtherFontColor);
    }
    m_topPanelShown = !isInGame;
    emit headerChanged();
    emit colorsChanged();
}

void ChatUiManager::SetBackColor(const QColor& color)
{
    m_backColor = color;
    emit colorsChanged();
}

void ChatUiManager::SetTopPanelShown(bool shown)
{
    // In a game the top panel stays hidden whatever the caller asks for.
    m_topPanelShown = shown && !isInGame;
    emit headerChanged();
}

QString ChatUiManager::Headline() const
{
    // A chat without a headline gives an empty string.
    return m_headline ? UI_Manager::LocalisedString(m_headline) : QString();
}

ChatGameRequestPanel* ChatUiManager::GameRequestPanel()
{
    if (!m_gameRequestPanel)
        m_gameRequestPanel = Create<ChatGameRequestPanel>(this);
    return m_gameRequestPanel;
}

ChatOptionsPanel* ChatUiManager::OptionsPanel()
{
    if (!m_optionsPanel) {
        // The layer, the id and the panel are fixed when the options are first created, and later
        // calls return the same object untouched. SetChatUi must therefore have run before the
        // first call.
        m_optionsPanel = Create<ChatOptionsPanel>(isInGame ? Layer::GameWindows : Layer::Popups);
        m_optionsPanel->SetFieldsAndUI(friendOrGroupId, currentChatPanel);
    }
    return m_optionsPanel;
}

ChatStickersPanel* ChatUiManager::StickersPanel()
{
    if (!m_stickersPanel)
        m_stickersPanel = Create<ChatStickersPanel>(this);
    return m_stickersPanel;
}

void ChatUiManager::OnActivated()
{
    // The base class is told of activation only when BackWorks is set, and OnDeactivated makes the
    // same test. The flag must hold the same value at both, or the base would see one half of the
    // pair.
    if (currentChatPanel->BackWorks)
        UI_WindowBase::OnActivated();
    if (m_chatType == ChatType::FRIEND)
        UI_Manager::Instance->headerPanel->EnableOrDisableHeaderImage(true);
    firstDateHolderCreated = false;
    lastCreatedDateHolderDate = {};
    // Comes before OnShown, so that a panel which ends the loading at once has the last word; the
    // other way round the indicator would stay up.
    SetLoading(true);
    currentChatPanel->OnShown();
}

void ChatUiManager::OnDeactivated()
{
    if (currentChatPanel->BackWorks)
        UI_WindowBase::OnDeactivated();
    if (m_chatType == ChatType::FRIEND)
        UI_Manager::Instance->headerPanel->EnableOrDisableHeaderImage(false);
    // A pull still running would go on writing the inset after the reset below, and the hidden
    // window would not be left at rest.
    m_pull.Cancel();
    m_bottomInset = RestingBottomInset;
    emit bottomInsetChanged();
    SetTyping(false);
    SetLoading(false);
    currentChatPanel->OnHidden();
}

void ChatUiManager::OnDestroyed()
{
    // Pending rendering is stopped before the base class tears the window down.
    m_rendering.Cancel();
    UI_WindowBase::OnDestroyed();
}

bool ChatUiManager::IsLoading() const
{
    return m_loading;
}

void ChatUiManager::SetLoading(bool loading)
{
    if (loading == m_loading)
        return;
    m_loading = loading;
    // Created the first time loading starts; a window that has never loaded has no panel to hide.
    if (loading && !m_loadingPanel)
        m_loadingPanel = Create<ChatLoadingPanel>();
    if (m_loadingPanel)
        m_loadingPanel->SetActive(loading);
    emit loadingChanged();
}

void ChatUiManager::CloseClicked()
{
    if (!currentChatPanel->BackWorks)
        return;
    TutorialManager::instance->ChatLeft();
    Close();
    chatports::friends->SendGetFriendsStatus();
}

void ChatUiManager::OnBackClicked()
{
    if (!currentChatPanel->BackWorks)
        return;
    TutorialManager::instance->ChatLeft();
    chatports::friends->SendGetFriendsStatus();
    UI_WindowBase::OnBackClicked();
}

void ChatUiManager::SuggestGameClicked()
{
    if (!HasSuggestGame())
        return;
    if (TutorialManager::instance)
        TutorialManager::instance->SuggestGameClicked();
    // OpenWindow is given only a window type, so this chat's own panel is handed over first. The
    // options and stickers open in the same two steps.
    UI_Manager::Instance->RemoveAndAddWindow(GameRequestPanel());
    UI_Manager::Instance->OpenWindow(WindowType::ChatGameRequest);
}

void ChatUiManager::OptionsClicked()
{
    if (!HasOptions())
        return;
    UI_Manager::Instance->RemoveAndAddWindow(OptionsPanel());
    UI_Manager::Instance->OpenWindow(WindowType::ChatOptions);
    OptionsPanel()->SetOptions(true, false, true);
}

void ChatUiManager::IconClicked()
{
    if (HasIconButton() && m_iconButton)
        m_iconButton();
}

void ChatUiManager::EmojiButtonClicked()
{
    UI_Manager::Instance->RemoveAndAddWindow(StickersPanel());
    UI_Manager::Instance->OpenWindow(WindowType::ChatStickers, {currentChatPanel});
}

void ChatUiManager::MuteButtonClicked()
{
    if (!HasMuteButton())
        return;
    isMute = !isMute;
    // The same refresh runs when a chat ban ends, so muting and bans both update the notice by one
    // path.
    RefreshChatIsNotAvailable();
}

void ChatUiManager::RegisterClicked()
{
    if (TutorialManager::instance)
        TutorialManager::instance->RegisterClicked();
    UI_Manager::Instance->OpenWindow(WindowType::RegisterLogin, {1});
}

void ChatUiManager::BuyVipClicked()
{
    // The chat is left before the shop tab is opened, and support is reached in the same order.
    BackManager::instance->BackToHome();
    UI_Manager::Instance->OnShopTabBtnClicked(ShopTabs::VIP);
}

void ChatUiManager::ContactSupportClicked()
{
    BackManager::instance->BackToHome();
    UI_Manager::Instance->OpenSupport(LocalText::Key("Send_Message_Support"));
}

void ChatUiManager::ChatInputOnValueChanged(const QString& text)
{
    // Emoji typed on the keyboard never reach the wire: they go as the stickers of the emoji packs instead.
    const QString replaced = ChatManager::ReplaceEmojis(text);
    // The replaced text is stored every time, but the signal goes out only if the replacement
    // changed something, so ordinary typing does not make the field reload its own text.
    m_inputText = replaced;
    if (replaced != text)
        emit inputTextChanged();
}

void ChatUiManager::OnSubmitInputField(const QString& text)
{
    SendNewChat(text);
}

void ChatUiManager::ClearNewChatText()
{
    m_inputText.clear();
    emit inputTextChanged();
}

void ChatUiManager::SendNewChat(const QString& text)
{
    auto* manager = ChatManager::instance;
    // The echo below needs both the panel and the player's own user record, so nothing is sent
    // until they exist.
    if (text.isEmpty() || !currentChatPanel || !manager || !manager->UserInfo)
        return;
    manager->SendNewTextChat(currentChatPanel, text);

    // Shown at once; the manager gives the bubble its id when the server has taken the text.
    chat::TextMessageInfo echo;
    echo.User = manager->UserInfo;
    echo.Time = DateTime::From(Clock::Instance->UtcNow());
    echo.Content = text;
    echo.Zone = currentChatPanel->GetZone();
    // Zero stands for a message that the server has not numbered yet.
    echo.ID = 0;
    const Record<chat::TextMessageInfo> info(std::move(echo));
    // One record serves as the panel's last message, its stored message and the row on screen.
    currentChatPanel->LastMessage = info;
    currentChatPanel->AddMessage(info);
    CreateTextChatItemInUi(info, true);
    // A private chat carried on into a game also gets the text in the friend's chat, found by the
    // channel id.
    if (currentChatPanel->ForceContinueFromPrivateToGameplay)
        manager->CreateTextChatForFriendChat(currentChatPanel->ChannelId, info, true);
    ClearNewChatText();
    // Emitted after the row has been added, so that the end scrolled to includes it.
    emit scrollToEnd();
}

void ChatUiManager::SetTyping(bool typing)
{
    if (typing == m_typing)
        return;
    m_typing = typing;
    emit typingChanged();
}

void ChatUiManager::ChatInputOnSelect()
{
    if (isInGame)
        return;
    SetTyping(true);
    // Quick refocusing would otherwise leave two measurements running, each with its own pull at
    // the end.
    m_keyboard.Cancel();
    m_keyboard = StartRoutine(this, MeasureKeyboardAndPullUp());
}

void ChatUiManager::ChatInputOnDeSelect()
{
    if (isInGame)
        return;
    // Cancelled before the pull down; a measurement finishing later would raise the messages again
    // with no field in focus.
    m_keyboard.Cancel();
    SetTyping(false);
    PullDownChat();
}

Routine ChatUiManager::MeasureKeyboardAndPullUp()
{
    auto* manager = ChatManager::instance;
    if (!manager)
        co_return;
    // The flag belongs to the manager and the heights to this window, so a height of 0 here still
    // forces a measurement when the flag is set. Otherwise the stored heights are reused and the
    // pull starts without the pause.
    if (!manager->keyboardHeightIsCalculated || justKeyboardHeight == 0) {
        manager->keyboardHeightIsCalculated = true;
        co_await Wait(KeyboardOpening);

        const auto* keyboard = platform::SoftKeyboard::Instance;
        std::optional<int> visible;
        std::optional<int> strip;
        try {
            // An empty answer means not known yet, so the question is put again on the next frame.
            // If either value is still missing after its wait, the routine ends without moving
            // anything.
            for (int asked = 0; !(visible = keyboard->VisibleDisplayHeight()) && asked < MostAskingsForKeyboard;
                 ++asked)
                co_await NextFrame();
            for (int asked = 0; !(strip = keyboard->InputStripHeight()) && asked < MostAskingsForKeyboard; ++asked)
                co_await NextFrame();
        } catch (const std::exception& failure) {
            Log::Exception(failure);
            co_return;
        }
        if (!visible || !strip)
            co_return;

        const double screen = keyboard->ScreenHeight();
        // When the whole screen is visible no keyboard covers it, and the strip counts for
        // nothing.
        const double dialogHeight = *visible == screen ? 0 : *strip;
        justKeyboardHeight = screen - *visible;
        // With a screen of 2400, 1500 visible and a strip of 100, the bare keyboard is 900 and
        // this is 1000. An input field of 80 then makes it 1000 - 80 + 35 = 955.
        KeyboardHeightWithInput = screen + dialogHeight - *visible;
        // A height of 0 is reported once, and the saved preference keeps later measurements quiet.
        if (justKeyboardHeight == 0 && !DataPersistanceUtility::LoadDataFromPreferences<bool>(KeyboardWrongValueKey)) {
            DataPersistanceUtility::SaveDataToPreferences(true, KeyboardWrongValueKey);
            GameAnalyticsManager::DesignEvent("Debug:KeyboardHeightWrongValue");
        }
        KeyboardHeightWithInput = KeyboardHeightWithInput - m_inputFieldHeight + InputFieldMargin;

        // The view's height is preferred, then the stage's canvas. With neither it is 0, and the
        // check below stops before the division.
        const double windowHeight = View()            ? View()->height()
                                    : Stage::Instance ? Stage::Instance->Canvas().height()
                                                      : 0;
        if (windowHeight <= 0 || screen <= 0)
            co_return;
        const double ratio = screen / windowHeight;
        // Turns screen units into the window's, dropping fractions: a screen of 2400 over a window
        // of 800 gives a ratio of 3, so 900 becomes 300 and 955 becomes 318. The pull below then
        // goes to 318 + 195 = 513.
        justKeyboardHeight = std::trunc(justKeyboardHeight / ratio);
        KeyboardHeightWithInput = std::trunc(KeyboardHeightWithInput / ratio);
    }
    // Asked again because the chat may have become a game's while the routine was waiting.
    if (!isInGame)
        PullUpChat(KeyboardHeightWithInput + AboveKeyboard);
}

// Despite its name, the first value is the new inset from the bottom, and the second is ignored.
void ChatUiManager::PullUpChat(double bubblesNewYPos, double /*inputNewYPos*/)
{
    if (!isInGame)
        Tween(bubblesNewYPos);
}

void ChatUiManager::PullDownChat()
{
    if (!isInGame)
        Tween(RestingBottomInset);
}

void ChatUiManager::Tween(double to)
{
    m_pull.Cancel();
    // Starts from the present inset, so a pull interrupted at 250 on its way to 513 turns back
    // from 250 without a jump.
    m_pull = StartTween(this, {.from = m_bottomInset,
                               .to = to,
                               .duration = PullDuration,
                               .ease = QEasingCurve::OutCubic,
                               .onUpdate = [this](double inset) {
                                   m_bottomInset = inset;
                                   emit bottomInsetChanged();
                               }});
}
