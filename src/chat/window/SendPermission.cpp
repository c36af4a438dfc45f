/*
 * Works out what the player may send in this chat and turns it into the flags and texts the input
 * area reads. GetSendChatStatus judges the account and the settings, ShowOrHideChatIsNotAvailable
 * adds the hub's answer for public groups, and ApplyStatus fills m_notice. The noticeChanged
 * signal goes out last, so the view reads a finished notice. The active user and the configs must
 * exist before an evaluation starts.
 */
#include "chat/panel/ChatPanel.h"
#include "chat/widgets/ChatWatchAdForPublicChatPanel.h"
#include "chat/window/ChatUiManager.h"
#include "lobby/tutorial/TutorialManager.h"
#include "messages/hub/Levels.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

namespace {

constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;
constexpr int Day = 24 * Hour;
// Takes the place of a duration, so it has to be tested before the seconds are compared with the
// units above.
constexpr int PermanentBan = -1;

} // namespace

// The first matching reason wins, so the order of the checks is their priority: a reported player
// who is also below the level of a public chat gets LowLevel, not UserReported.
SendChatStatus ChatUiManager::GetSendChatStatus() const
{
    const auto& user = *NetworkManager::ActiveUser;
    const auto& configs = *NetworkManager::Configs->Configs;
    const bool isPublic = currentChatPanel->isGlobal;

    // Muting decides the status in a gameplay chat only; for the other chat types isMute is
    // ignored here.
    if (currentChatPanel->chatType == ChatType::GAMEPLAY && isMute)
        return SendChatStatus::Muted;
    if (isPublic && user.CurrentXpLevel->Level < configs.PublicGroupsInfo->MinimumLevelRequired)
        return SendChatStatus::LowLevel;
    if (user.IsReported)
        return SendChatStatus::UserReported;
    if (!user.CanSendMessage)
        return SendChatStatus::ChatReported;
    if (!configs.Chat->EnableForGuest && !user.IsVerified)
        return isPublic ? SendChatStatus::NotRegisteredCanSendGame : SendChatStatus::NotRegistered;
    // A public chat never gets CanSend from here, because that depends on the hub's answer, which
    // ShowOrHideChatIsNotAvailable weighs in afterwards.
    return isPublic ? SendChatStatus::WaitForEnteredPublicGroupResAndCanSendGame : SendChatStatus::CanSend;
}

void ChatUiManager::RefreshChatIsNotAvailable()
{
    ShowOrHideChatIsNotAvailable(!currentChatPanel->IsChatAvailable());
}

void ChatUiManager::ShowOrHideChatIsNotAvailable(bool show)
{
    SendChatStatus status = GetSendChatStatus();
    const ChatPanel& panel = *currentChatPanel;
    // Until the hub has answered the entry into a public group, only games may be offered there.
    if (panel.isGlobal && status == SendChatStatus::WaitForEnteredPublicGroupResAndCanSendGame
        && panel.CanSendTextMessageInPublicReceived)
        status = panel.CanSendTextMessageInPublic ? SendChatStatus::CanSend : SendChatStatus::NotVipCanSendGame;

    // Each evaluation starts from nothing, so that the input area always shows the latest of what decides it.
    const QString placeholderKey = m_notice.placeholderKey;
    // The placeholder's parts outlive the reset below because LowLevel and the waiting state set
    // none of their own and go on showing the previous one.
    const std::optional<int> banCount = m_notice.banCount;
    const QString unitKey = m_notice.placeholderUnitKey;
    const bool small = m_notice.placeholderSmall;
    // Flags not named here fall back to false, so ApplyStatus only has to switch on what its
    // status allows.
    m_notice = {.status = status};
    m_notice.placeholderKey = placeholderKey;
    m_notice.banCount = banCount;
    m_notice.placeholderUnitKey = unitKey;
    m_notice.placeholderSmall = small;
    ApplyStatus(status, show);
    emit noticeChanged();
}

// Expects a freshly reset m_notice. The show argument counts for CanSend alone; the other statuses
// decide for themselves whether the panel appears.
void ChatUiManager::ApplyStatus(SendChatStatus status, bool show)
{
    const auto& configs = *NetworkManager::Configs->Configs;
    const bool offersSupport = configs.BannedUsersCanSendSupport && HasNoticeActions();
    // The count has to go with the old key, since Placeholder() appends it whenever it is set and
    // a former ban's time would trail the new text.
    const auto placeholder = [this](const QString& key) {
        m_notice.placeholderKey = key;
        m_notice.banCount.reset();
        m_notice.placeholderSmall = false;
    };

    switch (status) {
    case SendChatStatus::CanSend:
        m_notice.panelShown = show;
        m_notice.emojiShown = true;
        // Even a player with full permission cannot write while the chat itself is unavailable,
        // which is what show means here.
        m_notice.inputUsable = m_notice.sendUsable = !show;
        m_notice.suggestGameUsable = !show && HasSuggestGame();
        placeholder(show ? "Chat_NotAvailable" : "Chat_Placeholder");
        break;
    case SendChatStatus::NotRegistered:
        m_notice.panelShown = true;
        m_notice.registerShown = HasNoticeActions();
        placeholder("Chat_NeedRegister");
        break;
    case SendChatStatus::NotRegisteredCanSendGame:
        m_notice.suggestGameUsable = HasSuggestGame();
        m_notice.registerShown = HasNoticeActions();
        placeholder("Chat_NeedRegister");
        break;
    case SendChatStatus::NotVipCanSendGame: {
        m_notice.suggestGameUsable = HasSuggestGame();
        m_notice.buyVipShown = currentChatPanel->PublicGroupChatNeedsVip && HasNoticeActions();
        placeholder("Chat_NeedVip");
        const ChatPanel& panel = *currentChatPanel;
        if (HasWatchAdBox() && panel.isGlobal && panel.ShowPublicGroupWatchAdBox && !panel.CanSendTextMessageInPublic
            && !(TutorialManager::instance && TutorialManager::instance->IsInTutorial())) {
            // While the ad box is offered, it replaces the game suggestion that was switched on at
            // the start of this case.
            m_notice.suggestGameUsable = false;
            // The box is made once and kept, but Init runs at each evaluation that shows it, so it
            // gets the duration the configs hold at that time.
            if (!m_watchAd)
                m_watchAd = Create<ChatWatchAdForPublicChatPanel>();
            m_watchAd->Init(currentChatPanel, configs.PublicGroupsInfo->ChatEnableDurationByAdWatch);
            m_notice.watchAdShown = true;
        }
        break;
    }
    case SendChatStatus::UserReported:
        m_notice.panelShown = true;
        m_notice.supportShown = offersSupport;
        placeholder("Chat_Banned");
        break;
    case SendChatStatus::ChatReported:
        m_notice.suggestGameUsable = HasSuggestGame();
        m_notice.supportShown = offersSupport;
        // Called for what it writes into the notice; the returned text is not needed, as
        // Placeholder() builds it again from the same parts.
        BanText(NetworkManager::ActiveUser->ChatBanDuration, m_notice);
        break;
    case SendChatStatus::Muted:
        m_notice.panelShown = true;
        placeholder("Chat_NotActive");
        break;
    case SendChatStatus::LowLevel:
        m_notice.panelShown = true;
        m_notice.levelIsLowShown = HasWatchAdBox();
        break;
    // Nothing is switched on, so the input stays blocked until a later evaluation yields another
    // status.
    case SendChatStatus::NotVip:
    case SendChatStatus::WaitForEnteredPublicGroupResAndCanSendGame:
        break;
    }
    // Runs after every status, so a box left from an earlier evaluation is turned off as soon as
    // the new one does not ask for it.
    if (m_watchAd)
        m_watchAd->SetActive(m_notice.watchAdShown);
}

// Fills the key, count and unit in the largest unit that fits, which is why the tests run from
// days down to seconds.
QString ChatUiManager::BanText(int seconds, Notice& notice)
{
    notice.placeholderSmall = seconds == PermanentBan;
    if (seconds == PermanentBan) {
        notice.placeholderKey = "Chat_Banned_Permanent";
        notice.banCount.reset();
        return Texts::Get(notice.placeholderKey);
    }
    notice.placeholderKey = "Chat_BannTime";
    // A day that has begun counts whole, so a ban never reads as ending sooner than it does.
    if (seconds >= Day) {
        // For example, 90000 seconds is 25 hours: 90000 / 86400 gives 1, and the day that has
        // begun makes it 2.
        notice.banCount = seconds / Day + 1;
        notice.placeholderUnitKey = "Day"_key;
    } else if (seconds >= Hour) {
        notice.banCount = seconds / Hour;
        notice.placeholderUnitKey = "Hour"_key;
    } else if (seconds >= Minute) {
        notice.banCount = seconds / Minute;
        notice.placeholderUnitKey = "Minute"_key;
    } else {
        notice.banCount = seconds;
        notice.placeholderUnitKey = "Second"_key;
    }
    return Texts::Get(notice.placeholderKey) + ' ' + Texts::Counted(*notice.banCount, notice.placeholderUnitKey);
}

// Puts the text together at each read, with a count and unit only while a timed ban has left them
// in the notice.
QString ChatUiManager::Placeholder() const
{
    if (m_notice.banCount)
        return Texts::Get(m_notice.placeholderKey) + ' '
               + Texts::Counted(*m_notice.banCount, m_notice.placeholderUnitKey);
    return Texts::Get(m_notice.placeholderKey);
}

int ChatUiManager::LevelNeeded() const
{
    return NetworkManager::Configs->Configs->PublicGroupsInfo->MinimumLevelRequired;
}
