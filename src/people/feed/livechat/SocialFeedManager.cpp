/*
 * Keeps the bar's two lines and moves the panel between closed and open. A new message becomes the
 * newer line and pushes the previous one to the older. A tap starts a slide, and the slide's end
 * handler settles the state, such as isOpen and the arrow. Separate signals tell the view of the
 * lines, of the panel and of each step of a slide. Opening the live chat's own window skips the
 * slide and sets the closed state directly.
 */
#include "people/feed/livechat/SocialFeedManager.h"

#include "chat/window/ChatUiManager.h"
#include "engine/Clock.h"
#include "engine/Tween.h"
#include "lobby/home/UI_GamePanel.h"
#include "lobby/mascot/Cat.h"
#include "messages/hub/Configuration.h"
#include "messages/hub/Players.h"
#include "people/feed/livechat/LiveChatWindow.h"
#include "shell/UI_Manager.h"
#include "shell/sound/SoundManager.h"
#include "shell/toasts/SnackbarManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

namespace {

constexpr Seconds SlideDuration = 0.3s;
constexpr double OpenDim = 0.7;

// Not a plain query: during the tutorial it also shows a toast, so it belongs at the start of a
// tap's handler.
bool InTutorial()
{
    if (!shell::tutorial->IsInTutorial())
        return false;
    SnackbarManager::instance->NewSnackbar(Texts::Get("After_Tutorial"));
    return true;
}

} // namespace

SocialFeedManager::SocialFeedManager()
    : ViewObject(Layer::Embedded)
{
}

void SocialFeedManager::OnCreated()
{
    // Without the live chat, the sliding panel and the bar on it stay hidden, and so no view is made for them.
    m_panelRectShown = LiveChatEnabled();
    SetActive(m_panelRectShown);
}

bool SocialFeedManager::LiveChatEnabled()
{
    // A configuration that has not arrived counts as the live chat being off.
    const auto& configs = NetworkManager::Configs;
    return configs && configs->Configs && configs->Configs->EnableLiveChat;
}

ViewObject* SocialFeedManager::Bar()
{
    return this;
}

void SocialFeedManager::Show()
{
    // Read again here, since the configuration may have changed since OnCreated.
    m_panelRectShown = LiveChatEnabled();
    emit panelChanged();
    SetActive(m_panelRectShown);
}

// Ages

SocialFeedManager::Age SocialFeedManager::AgeOf(const QDateTime& sent, const QDateTime& now)
{
    // Counts are rounded down: 59 seconds is "Right Now", 150 seconds is 2 minutes and 90000
    // seconds is 25 hours, as there is no unit above hours. A time ahead of the clock gives a
    // negative difference and so also reads "Right Now".
    const qint64 seconds = sent.secsTo(now);
    if (seconds < 60)
        return {0, "Right Now"_key};
    if (seconds < 3600)
        return {int(seconds / 60), "MinutesAgo"_key};
    return {int(seconds / 3600), "HoursAgo"_key};
}

SocialFeedManager::Line SocialFeedManager::LineOf(const Record<chat::TextMessageInfo>& message)
{
    return {message->Content, message->User ? QString(message->User->Nickname) : QString(),
            AgeOf(message->Time.ToQDateTime(), Clock::Instance->UtcNow())};
}

void SocialFeedManager::SetChatMessage(const Record<chat::TextMessageInfo>& message)
{
    if (!message)
        return;
    // The older line is built again from the kept message, not copied from m_newer, so that its
    // age is counted up to now. At the first message there is none, and the older line stays
    // empty.
    if (prevChat)
        m_older = LineOf(prevChat);
    prevChat = message;
    m_newer = LineOf(message);
    emit linesChanged();
    // The bar is active while the games, and not the tables, show.
    if (UI_GamePanel::instance && UI_GamePanel::instance->IsActiveInHierarchy() && IsActiveSelf())
        SoundManager::PlayReceivedMessageSfx();
}

// The panel

ViewObject* SocialFeedManager::LiveChatPanel() const
{
    return m_liveChatPanelShown ? LiveChatWindow() : nullptr;
}

void SocialFeedManager::SetLiveChatPanelShown(bool shown)
{
    m_liveChatPanelShown = shown;
    // The window is shown or hidden before the signal, so that the view finds it in its new state
    // when it reads the panel again.
    ShowLiveChatWindow(shown);
    emit panelChanged();
}

void SocialFeedManager::Slide(double to, double dimTo, std::function<void()> ended)
{
    m_slideTween.Cancel();
    // Both values start from where they stand, so one function serves both directions. Opening
    // takes the slide from 0 to 1 and the dim from 0 to 0.7: at progress 0.5 they are 0.5 and
    // 0.35.
    const double from = m_slide;
    const double dimFrom = m_blockBgOpacity;
    m_slideTween = StartTween(this, {.from = 0,
                                     .to = 1,
                                     .duration = SlideDuration,
                                     .onUpdate =
                                         [this, from, to, dimFrom, dimTo](double progress) {
                                             m_slide = from + (to - from) * progress;
                                             m_blockBgOpacity = dimFrom + (dimTo - dimFrom) * progress;
                                             emit slideChanged();
                                         },
                                     .onComplete = std::move(ended)});
}

void SocialFeedManager::SetMascotAside(bool aside)
{
    Cat* cat = UI_GamePanel::instance ? UI_GamePanel::instance->cat : nullptr;
    if (!cat)
        return;
    if (aside) {
        // Remembers whether the mascot was showing, so that one hidden for another reason is not
        // brought back when the panel closes.
        m_mascotAside = cat->IsActiveSelf();
        if (m_mascotAside)
            cat->ShowMascot(false);
    } else if (std::exchange(m_mascotAside, false)) {
        // The exchange has cleared the flag, so a repeated call, or one without an earlier hiding,
        // changes nothing.
        cat->ShowMascot(true);
    }
}

void SocialFeedManager::OpenLiveChat()
{
    if (InTutorial() || isInTransition)
        return;
    isInTransition = true;

    // During a slide isOpen still holds the old state, as the end handler is what changes it; here
    // it tells which way to go.
    if (isOpen) {
        // The chat is hidden before the panel slides down, and on opening it is shown after the
        // panel has arrived, so it is not on the panel while that moves.
        SetLiveChatPanelShown(false);
        Slide(0, 0, [this] {
            m_contentsShown = true;
            isOpen = false;
            isInTransition = false;
            m_blockBgShown = false;
            m_arrowRotation = 0;
            SetMascotAside(false);
            emit panelChanged();
        });
    } else {
        SoundManager::PlayClickSfx();
        SetMascotAside(true);
        m_contentsShown = false;
        m_blockBgShown = true;
        emit panelChanged();
        Slide(1, OpenDim, [this] {
            isOpen = true;
            isInTransition = false;
            m_arrowRotation = 180;
            // Comes last because its signal also announces the open state and the arrow set above.
            SetLiveChatPanelShown(true);
        });
    }
    emit panelChanged();
}

void SocialFeedManager::OpenLiveChatWindow()
{
    if (InTutorial())
        return;
    // One view shows the live chat at a time: the window takes it from the panel, which closes without a slide.
    m_slideTween.Cancel();
    // Must come before the window opens: both show the same chat window, and hiding it afterwards
    // would close it in the new page.
    SetLiveChatPanelShown(false);
    isOpen = false;
    // The cancelled slide cannot be relied on to clear this, and left set it would make
    // OpenLiveChat ignore later taps.
    isInTransition = false;
    m_contentsShown = true;
    m_blockBgShown = false;
    m_blockBgOpacity = 0;
    m_slide = 0;
    m_arrowRotation = 0;
    SetMascotAside(false);
    emit panelChanged();
    emit slideChanged();
    UI_Manager::Instance->OpenWindow(WindowType::LiveChat);
}

void SocialFeedManager::OpenSocialFeed()
{
    if (InTutorial())
        return;
    UI_Manager::Instance->OpenWindow(WindowType::SocialFeed);
    SoundManager::PlayClickSfx();
}
