// The push service: its send endpoint, and a mailbox for each token. See platform/push/MailboxPushMessaging.h.

#include "standin/StandIn.h"
#include "standin/families/Families.h"

#include <QCryptographicHash>
#include <QJsonDocument>

using namespace nimbo;

namespace standin {
namespace {

// In bytes, measured on the whole request body and not just on its data.
constexpr int LongestMessage = 4096;
// For each token, not for all mailboxes together.
constexpr int MostWaiting = 100;

// Messages wait here, for as long as the stand-in runs, until their device connects.
class Mailboxes : public QTcpServer {
public:
    explicit Mailboxes(QObject* parent)
        : QTcpServer(parent)
    {
        // No port is named, so the system picks a free one; ServePush reads it back for the
        // settings.
        if (!listen(QHostAddress::LocalHost))
            throw platform::Failure("Cannot listen for push mailboxes: " + errorString());
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* device = nextPendingConnection()) {
                connect(device, &QTcpSocket::readyRead, this, [this, device] { Open(*device); });
                connect(device, &QTcpSocket::disconnected, device, &QObject::deleteLater);
            }
        });
    }

    // A token not seen before gets a mailbox here, so a message may arrive ahead of its device.
    // When the mailbox is full, the oldest message makes room for the new one.
    void Post(const QString& token, const QJsonObject& message)
    {
        Mailbox& mailbox = m_mailboxes[token];
        if (mailbox.waiting.size() == MostWaiting)
            mailbox.waiting.removeFirst();
        mailbox.waiting << message;
        mailbox.Deliver();
    }

private:
    struct Mailbox {
        // Becomes null when the socket is deleted, while the waiting messages stay for the next
        // connection.
        QPointer<QTcpSocket> device;
        QList<QJsonObject> waiting;

        void Deliver()
        {
            // A closed socket lives on until deleteLater takes effect, so its state is checked as
            // well. Compact JSON has no line breaks of its own, so each message is exactly one
            // line.
            while (device && device->state() == QAbstractSocket::ConnectedState && !waiting.isEmpty())
                device->write(QJsonDocument(waiting.takeFirst()).toJson(QJsonDocument::Compact) + '\n');
        }
    };

    // Other players see a token, so it is only the digest of what opens the mailbox.
    void Open(QTcpSocket& device)
    {
        // Part of a line stays in the socket's buffer until a later readyRead completes it.
        if (!device.canReadLine())
            return;
        device.setSocketOption(QAbstractSocket::LowDelayOption, true);
        const QString token = QCryptographicHash::hash(device.readLine().trimmed(), QCryptographicHash::Sha256).toHex();
        Mailbox& mailbox = m_mailboxes[token];
        mailbox.device = &device;
        // Put in front, so that the device learns its token before it gets any message that was
        // waiting.
        mailbox.waiting.prepend({{"token", token}});
        mailbox.Deliver();
    }

    std::map<QString, Mailbox> m_mailboxes;
};

WebReply Send(Mailboxes& mailboxes, const QByteArray& serverKey, const WebRequest& request)
{
    if (request.headers.value("authorization") != "key=" + serverKey)
        return {.status = 401};

    // A body that is not a JSON object ends up as an empty one, so its token is empty and the
    // reply is 400.
    const QJsonObject posted = QJsonDocument::fromJson(request.body).object();
    const QString token = posted["to"].toString();
    if (request.headers.value("content-type") != "application/json" || request.body.size() > LongestMessage
        || token.isEmpty())
        return {.status = 400};

    mailboxes.Post(token, {{"from", "pimora"}, {"notification", posted["notification"]}, {"data", posted["data"]}});
    return {.body = R"({"success":1})"};
}

} // namespace

void ServePush(StandIn& standIn)
{
    const QString sendPath = "/fcm/send";
    // A new key for each run; the app gets it through the settings below.
    const QByteArray serverKey = QUuid::createUuid().toByteArray(QUuid::Id128);
    // The StandIn is the parent and deletes it; the send handler holds just a reference.
    auto* mailboxes = new Mailboxes(&standIn);

    standIn.web.On(sendPath, std::bind_front(Send, std::ref(*mailboxes), serverKey));
    standIn.hub.On<SaveUserFirebaseTokenReq>([&](Client& client, const SaveUserFirebaseTokenReq& request) {
        standIn.accounts.Of(client).FirebaseToken = request.FirebaseToken;
        return SaveUserFirebaseTokenRes{};
    });

    standIn.settings["PushSendUrl"] = standIn.web.Url(sendPath);
    standIn.settings["PushServerKey"] = QString(serverKey);
    standIn.settings["PushMailbox"] = QString("127.0.0.1:%1").arg(mailboxes->serverPort());
}

} // namespace standin
