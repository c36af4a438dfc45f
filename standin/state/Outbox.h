#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace standin {

class StandIn;

// A text message as the phone network delivered it.
struct SentText {
    QString to; // the phone number, as the player typed it
    QString body;
    QDateTime sent;
    int number{}; // counted from 1 over every text sent
};

// An e-mail as the mail service delivered it.
struct SentMail {
    QString to;
    QString subject;
    QString body;
    QDateTime sent;
};

// Every text message and e-mail that the servers have sent, for as long as the stand-in runs. It is what a phone or a
// mailbox would show: the app's local text-message port reads it over loopback, and tests read it here.
class Outbox {
public:
    static Outbox& Of(StandIn& standIn);

    void Text(const QString& phone, const QString& body);
    void Mail(const QString& address, const QString& subject, const QString& body);

    // Oldest first.
    std::vector<SentText> TextsTo(const QString& phone) const;
    std::vector<SentMail> MailsTo(const QString& address) const;
    std::optional<SentText> LastTextTo(const QString& phone) const;
    std::optional<SentMail> LastMailTo(const QString& address) const;
    // The code in the last text message or e-mail to a phone number or an address: its first run of four or more
    // digits. Empty when there is none.
    QString LastCodeTo(const QString& recipient) const;

    const std::vector<SentText>& Texts() const { return m_texts; }
    const std::vector<SentMail>& Mails() const { return m_mails; }

private:
    std::vector<SentText> m_texts;
    std::vector<SentMail> m_mails;
};

} // namespace standin
