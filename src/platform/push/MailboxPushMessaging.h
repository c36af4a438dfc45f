#pragma once

#include "platform/push/PushMessaging.h"

class QTcpSocket;

namespace platform {

// Takes pushes from the device's mailbox at the address of the setting PushMailbox, over one connection that stays
// open and is silent between messages. The device sends a line with the mailbox's secret, and reads a JSON object on
// each line: first its token, then the messages. A lost connection is made again when the app next gains the focus.
class MailboxPushMessaging final : public QObject, public PushMessaging {
public:
    // A message whose tap started the app is delivered first, with or without a mailbox.
    explicit MailboxPushMessaging(std::optional<PushMessage> tapped = std::nullopt)
        : m_tapped(std::move(tapped))
    {
    }

    void CheckDependencies(Owner owner, OnChecked onChecked) override;
    void GetToken(Owner owner, OnToken onToken) override;

private:
    std::optional<QString> Start();
    void Connect();
    void ReadLines();
    void TakeToken(const QString& token);
    void AnswerTokenRequests();

    std::optional<PushMessage> m_tapped;
    QUrl m_address;
    QTcpSocket* m_socket = nullptr;
    QString m_token;
    Event<QString> m_tokenRequests;
};

} // namespace platform
