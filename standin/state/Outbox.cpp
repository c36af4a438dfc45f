/*
 * Records each sent text and mail in the order of sending, stamped with the app's clock, and
 * answers searches by recipient from these two lists, which only grow.
 */
#include "standin/state/Outbox.h"

#include "engine/Clock.h"
#include "standin/StandIn.h"

#include <QRegularExpression>

#include <algorithm>
#include <ranges>

namespace standin {

Outbox& Outbox::Of(StandIn& standIn)
{
    return standIn.store.Get<Outbox>();
}

void Outbox::Text(const QString& phone, const QString& body)
{
    // The number comes from the size before the push, so the first text gets 1. It stays unique
    // only while nothing is removed from the list.
    m_texts.push_back(
        {.to = phone, .body = body, .sent = Clock::Instance->UtcNow(), .number = static_cast<int>(m_texts.size()) + 1});
}

void Outbox::Mail(const QString& address, const QString& subject, const QString& body)
{
    m_mails.push_back({.to = address, .subject = subject, .body = body, .sent = Clock::Instance->UtcNow()});
}

std::vector<SentText> Outbox::TextsTo(const QString& phone) const
{
    std::vector<SentText> texts;
    std::ranges::copy_if(m_texts, std::back_inserter(texts), [&](const SentText& text) { return text.to == phone; });
    return texts;
}

std::vector<SentMail> Outbox::MailsTo(const QString& address) const
{
    std::vector<SentMail> mails;
    // Addresses match in any letter case, while phone numbers must match exactly.
    std::ranges::copy_if(m_mails, std::back_inserter(mails),
                         [&](const SentMail& mail) { return mail.to.compare(address, Qt::CaseInsensitive) == 0; });
    return mails;
}

std::optional<SentText> Outbox::LastTextTo(const QString& phone) const
{
    const auto found = std::ranges::find(m_texts | std::views::reverse, phone, &SentText::to);
    return found != m_texts.rend() ? std::optional(*found) : std::nullopt;
}

std::optional<SentMail> Outbox::LastMailTo(const QString& address) const
{
    std::vector<SentMail> mails = MailsTo(address);
    return mails.empty() ? std::nullopt : std::optional(mails.back());
}

QString Outbox::LastCodeTo(const QString& recipient) const
{
    // The digits must stand alone as a word: "Code 48213." gives 48213, but "AB1234" and "123"
    // give nothing.
    static const QRegularExpression code("\\b[0-9]{4,}\\b");
    const auto text = LastTextTo(recipient);
    const auto mail = LastMailTo(recipient);
    // A text goes before a mail, whichever is newer, and only that one message is searched.
    return code.match(text ? text->body : mail ? mail->body : QString()).captured();
}

} // namespace standin
