#pragma once

#include "chat/Ports.h"
#include "engine/Job.h"
#include "engine/Publication.h"
#include "lobby/Ports.h"
#include "messages/chat/Chat.h"
#include "ui/stage/ViewObject.h"

#include <QDateTime>

// The bar on the footer under the games: the two latest texts of the live chat, each with its sender and age, which
// slides up into the live chat's own panel. The live chat is the first public group's channel, which the chat sets up
// and feeds to the bar. The manager also resolves the section links of the feed, and opens the feed and the live
// chat's own window.
//
// Made with the main scene; its view is made when the games first show it, and only where the live chat is on.
class SocialFeedManager : public ViewObject, public lobby::LiveChat, public chatports::LiveChatBar {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the main scene")

    Q_PROPERTY(QString chatTxt1 READ ChatTxt1 NOTIFY linesChanged)
    Q_PROPERTY(QString nickname1 READ Nickname1 NOTIFY linesChanged)
    Q_PROPERTY(int timeCount1 READ TimeCount1 NOTIFY linesChanged)
    Q_PROPERTY(QString timeKey1 READ TimeKey1 NOTIFY linesChanged)
    Q_PROPERTY(QString chatTxt2 READ ChatTxt2 NOTIFY linesChanged)
    Q_PROPERTY(QString nickname2 READ Nickname2 NOTIFY linesChanged)
    Q_PROPERTY(int timeCount2 READ TimeCount2 NOTIFY linesChanged)
    Q_PROPERTY(QString timeKey2 READ TimeKey2 NOTIFY linesChanged)
    Q_PROPERTY(bool panelRectShown MEMBER m_panelRectShown NOTIFY panelChanged)
    Q_PROPERTY(bool isOpen MEMBER isOpen NOTIFY panelChanged)
    Q_PROPERTY(bool isInTransition MEMBER isInTransition NOTIFY panelChanged)
    Q_PROPERTY(bool liveChatContentsShown MEMBER m_contentsShown NOTIFY panelChanged)
    Q_PROPERTY(bool blockBgShown MEMBER m_blockBgShown NOTIFY panelChanged)
    Q_PROPERTY(double blockBgOpacity MEMBER m_blockBgOpacity NOTIFY slideChanged)
    // From 0, where only the bar shows above the footer, to 1, where the panel stands under the header.
    Q_PROPERTY(double panelRectSlide MEMBER m_slide NOTIFY slideChanged)
    Q_PROPERTY(double btnArrowRotation MEMBER m_arrowRotation NOTIFY panelChanged)
    Q_PROPERTY(ViewObject* liveChatPanel READ LiveChatPanel NOTIFY panelChanged)

public:
    static inline SocialFeedManager* instance = nullptr;

    // The age of a message, as the bar writes it: "Right Now", or a count of "MinutesAgo" or "HoursAgo".
    struct Age {
        int count = 0;
        QString key;
        bool operator==(const Age&) const = default;
    };
    static Age AgeOf(const QDateTime& sent, const QDateTime& now);

    SocialFeedManager();

    // lobby::LiveChat
    ViewObject* Bar() override;
    void Show() override;

    // chatports::LiveChatBar: the newer line moves to the older one.
    void SetChatMessage(const Record<chat::TextMessageInfo>& message) override;

    // The bar, its arrow and its handle all open or close the panel. Taps during a slide are ignored.
    Q_INVOKABLE void OpenLiveChat();
    Q_INVOKABLE void OpenSocialFeed();
    // The live chat in a window of its own: the panel closes at once.
    Q_INVOKABLE void OpenLiveChatWindow();
    // A link of the feed: a section's name, "X" and a number. Any other text does nothing.
    void GetActionLink(const QString& action);

    bool isOpen = false;
    bool isInTransition = false;
    Record<chat::TextMessageInfo> prevChat;

signals:
    void linesChanged();
    void panelChanged();
    void slideChanged();

protected:
    void OnCreated() override;

private:
    struct Line {
        QString chatTxt;
        QString nickname;
        Age time;
    };

    static bool LiveChatEnabled();
    // What the panel shows of the live chat, once the chat has made it.
    ViewObject* LiveChatPanel() const;
    void SetLiveChatPanelShown(bool shown);
    void Slide(double to, double dimTo, std::function<void()> ended);
    // The mascot plays over the games, where it would stand on the open panel's input, and comes back after.
    void SetMascotAside(bool aside);
    static Line LineOf(const Record<chat::TextMessageInfo>& message);

    QString ChatTxt1() const { return m_older.chatTxt; }
    QString Nickname1() const { return m_older.nickname; }
    int TimeCount1() const { return m_older.time.count; }
    QString TimeKey1() const { return m_older.time.key; }
    QString ChatTxt2() const { return m_newer.chatTxt; }
    QString Nickname2() const { return m_newer.nickname; }
    int TimeCount2() const { return m_newer.time.count; }
    QString TimeKey2() const { return m_newer.time.key; }

    Line m_older;
    Line m_newer;
    bool m_panelRectShown = false;
    bool m_contentsShown = true;
    bool m_blockBgShown = false;
    bool m_liveChatPanelShown = false;
    bool m_mascotAside = false;
    double m_blockBgOpacity = 0;
    double m_slide = 0;
    double m_arrowRotation = 0;
    JobHandle m_slideTween;
    Publication<SocialFeedManager> m_publication{instance, this};
};
