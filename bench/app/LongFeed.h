#pragma once

// The news and the support thread at their longest, as the stand-in hands them to the app whose windows are timed.

#include "messages/hub/Support.h"

#include <QDateTime>

namespace bench {

constexpr int NewsItems = 200;
constexpr int SupportBubbles = 500; // half of them the player's answers

inline Records<nimbo::News> LongNews()
{
    Records<nimbo::News> news = Records<nimbo::News>::Empty();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int id = 1; id <= NewsItems; ++id)
        news.Edit().push_back(nimbo::News{.ID = id,
                                          .Title = QString("News %1").arg(id),
                                          .Message = "Something new in the app, told in a sentence or two.",
                                          .Time = DateTime::From(now.addSecs(3600LL * (id - NewsItems)))});
    return news;
}

// Each support message answered, so that both kinds of bubble take turns.
inline Records<nimbo::SupportMessage> LongSupportThread()
{
    Records<nimbo::SupportMessage> thread = Records<nimbo::SupportMessage>::Empty();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int id = 1; id <= SupportBubbles; id += 2) {
        const DateTime time = DateTime::From(now.addSecs(600LL * (id - SupportBubbles)));
        nimbo::SupportMessage message{.ID = id,
                                      .Message = QString("Message %1 from support, with a question.").arg(id),
                                      .Time = time,
                                      .IsReplyable = true};
        message.SupportMessagesReplies = Records<nimbo::SupportMessage>{
            nimbo::SupportMessage{.ID = id + 1, .Message = "The player's answer to it.", .Time = time}};
        thread.Edit().push_back(message);
    }
    return thread;
}

} // namespace bench
