/*
 * Receives push messages over a TCP connection to a mailbox, as lines of JSON. CheckDependencies
 * has to come first, since it opens the connection through Start. Each connection begins with the
 * app sending its secret; after that, a line either brings the token, which answers the waiting
 * requests, or is raised as a message.
 */
#include "platform/push/MailboxPushMessaging.h"

#include "engine/DelayedCall.h"
#include "engine/Log.h"
#include "platform/Device.h"
#include "platform/Lifecycle.h"
#include "platform/Settings.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QTcpSocket>

namespace platform {
namespace {

constexpr qint64 LongestLine = 64 * 1024;

// The same at every start, and no way back to the device identifier.
QByteArray MailboxSecret()
{
    const QByteArray seed = "push:" + Device::Instance->UniqueIdentifier().toUtf8();
    return QCryptographicHash::hash(seed, QCryptographicHash::Sha256).toHex();
}

} // namespace

void MailboxPushMessaging::CheckDependencies(Owner owner, OnChecked onChecked)
{
    // Start runs right here, and only its answer waits for the next frame. An empty answer means
    // that the setting can be read, not that the mailbox has been reached.
    CallNextFrame(owner, std::bind(std::move(onChecked), Start()));
    if (m_tapped)
        CallNextFrame(this, [this, tapped = *std::exchange(m_tapped, {})] { MessageReceived.Raise(tapped); });
}

void MailboxPushMessaging::GetToken(Owner owner, OnToken onToken)
{
    // A request made before there is a token waits here until TakeToken.
    m_tokenRequests.Subscribe(owner, std::move(onToken));
    if (!m_token.isEmpty())
        CallNextFrame(this, [this] { AnswerTokenRequests(); });
}

std::optional<QString> MailboxPushMessaging::Start()
{
    // The socket is made only once the setting has been read, so a later check tries again after a
    // bad one.
    if (m_socket)
        return std::nullopt;
    // The slashes make QUrl read a host and port: "//localhost:7000" gives localhost and 7000,
    // while "localhost:7000" would have localhost as its scheme.
    m_address = QUrl("//" + Settings::Instance->GetString("PushMailbox"));
    if (m_address.host().isEmpty() || m_address.port() < 0)
        return "the setting PushMailbox names no host and port";

    m_socket = new QTcpSocket(this);
    m_socket->setReadBufferSize(LongestLine);
    connect(m_socket, &QTcpSocket::connected, this, [this] { m_socket->write(MailboxSecret() + '\n'); });
    connect(m_socket, &QTcpSocket::readyRead, this, &MailboxPushMessaging::ReadLines);
    connect(m_socket, &QTcpSocket::errorOccurred, this,
            [this] { Log::Warning("The push mailbox is out of reach: " + m_socket->errorString()); });
    // A lost connection is tried again when the app regains the focus, not on a timer.
    connect(Lifecycle::Instance, &Lifecycle::FocusChanged, this, [this](bool hasFocus) {
        if (hasFocus)
            Connect();
    });
    Connect();
    return std::nullopt;
}

void MailboxPushMessaging::Connect()
{
    if (m_socket->state() == QAbstractSocket::UnconnectedState)
        m_socket->connectToHost(m_address.host(), static_cast<quint16>(m_address.port()));
}

void MailboxPushMessaging::ReadLines()
{
    // An unfinished line stays in the socket until more of it arrives.
    while (m_socket->canReadLine()) {
        const QJsonObject line = QJsonDocument::fromJson(m_socket->readLine()).object();
        if (line.contains("token"))
            TakeToken(line["token"].toString());
        else if (!line.isEmpty())
            MessageReceived.Raise(PushMessage::FromJson(line));
    }
    // With the read buffer full and no line end in it, nothing more can arrive to complete the
    // line, so the connection is dropped.
    if (m_socket->bytesAvailable() >= LongestLine)
        m_socket->abort();
}

void MailboxPushMessaging::TakeToken(const QString& token)
{
    // The same token sent again after a reconnection is no news.
    if (token.isEmpty() || token == m_token)
        return;
    m_token = token;
    TokenReceived.Raise(token);
    AnswerTokenRequests();
}

void MailboxPushMessaging::AnswerTokenRequests()
{
    // The list is emptied before the requests are answered, so each is answered once, even if a
    // handler asks again.
    std::exchange(m_tokenRequests, {}).Raise(m_token);
}

} // namespace platform
