/*
 * Registers framework users and checks their logins against a hash of keys that both handlers
 * share and keep alive.
 */
#include "messages/framework/SignIn.h"

#include "standin/families/Families.h"
#include "standin/net/FramedServer.h"

using namespace Kestra::Common;

namespace standin {

void ServeSignIn(FramedServer& server)
{
    // The app registers anew on every connection, so the keys need not be saved.
    const auto keys = std::make_shared<QHash<std::int64_t, QString>>();

    server.On<RegisterArgs>([keys](Client&, const RegisterArgs&) {
        // Nothing is ever removed from the hash, so its size plus one is an unused ID: 1 for the
        // first user, 2 for the next.
        const RegisterRes reply{.UserId = keys->size() + 1, .AuthKey = QUuid::createUuid().toString(QUuid::Id128)};
        keys->insert(reply.UserId, reply.AuthKey);
        return reply;
    });

    server.On<LoginArgs>([keys](Client& client, const LoginArgs& login) {
        // For an unknown user value() gives an empty string, which an empty key would match
        // without the first test.
        if (login.AuthKey.isEmpty() || keys->value(login.UserId) != login.AuthKey)
            throw Refusal("The key is not that user's");
        client.signedIn = true;
        return LoginRes{};
    });
}

} // namespace standin
