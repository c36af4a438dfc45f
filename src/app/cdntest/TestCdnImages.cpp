/*
 * Takes a connection of its own through registration, login, authentication and the request for
 * the configuration, each reply starting the next step, and turns the answer into a list of card
 * addresses. A step that fails ends in Fail, which tells the view that loading is over while the
 * list is still empty. ScrollToEnd stands apart from this and moves only the published position.
 */
#include "app/cdntest/TestCdnImages.h"

#include "engine/Log.h"
#include "engine/Tween.h"
#include "messages/hub/GameCatalogue.h"
#include "messages/hub/PicturePaths.h"
#include "messages/hub/Session.h"
#include "platform/Settings.h"
#include "transport/session/ServerAddress.h"

namespace {

// The speed is constant wherever the scroll starts: from 0 the whole list takes 1 / 0.03, about 33
// s, and from 0.4 the rest takes 0.6 / 0.03 = 20 s.
constexpr double ListsPerSecond = 0.03;

} // namespace

void TestCdnImages::ScrollToEnd(double from)
{
    const auto scroll = [this](double position) {
        m_scrollPosition = position;
        emit scrolled();
    };
    // A scroll still under way has to stop first, or two tweens would write the position in turn.
    m_scroll.Cancel();
    m_scroll = StartTween(this, {.from = from,
                                 .duration = Seconds((1 - from) / ListsPerSecond),
                                 .ease = QEasingCurve::Linear,
                                 .onUpdate = scroll});
}

void TestCdnImages::OnStart()
{
    const auto address = ServerAddress::Parse(platform::Settings::Instance->GetString("TestServerAddress"));
    if (!address)
        return Fail();

    m_connection = std::make_unique<ServerConnection>(address->host, address->port);
    m_connection->DrainFor(this);
    m_connection->OnConnected.Subscribe(this, &TestCdnImages::Register);
    m_connection->OnConnectionFailed.Subscribe(this, &TestCdnImages::Fail);
    m_connection->OnDisconnected.Subscribe(this, &TestCdnImages::Fail);
    m_connection->Connect();
}

void TestCdnImages::Register()
{
    m_connection->RegisterUser({this, &TestCdnImages::Login}, {this, &TestCdnImages::Fail});
}

void TestCdnImages::Login(std::int64_t userId, const Text& authenticationKey)
{
    m_connection->LoginUser(userId, authenticationKey, {this, [this](const auto&) { Authenticate(); }},
                            {this, &TestCdnImages::Fail});
}

void TestCdnImages::Authenticate()
{
    m_connection->AuthenticateUser("", {this, [this](const auto&) { GetConfigs(); }}, {this, &TestCdnImages::Fail});
}

void TestCdnImages::GetConfigs()
{
    m_connection->GetGameConfigs({this, &TestCdnImages::ShowCards}, {this, &TestCdnImages::Fail});
}

void TestCdnImages::ShowCards(const Record<nimbo::GetGameConfigsRes>& res)
{
    for (const auto& game : res->Configs->Games) {
        for (const auto& roomType : game->RoomTypes)
            m_urls << ContentUrl(*res->Configs, game->NameEn + '/' + roomType->CardImageURL);
    }
    // Both properties share listChanged, so the flag must change before the signal for the view to
    // read a matching pair.
    m_loading = false;
    emit listChanged();
}

void TestCdnImages::Fail()
{
    // The disconnect event stays subscribed after the cards have come. Once loading has ended, a
    // drop changes nothing and the list stays; several failures in a row are reported once.
    if (!std::exchange(m_loading, false))
        return;
    Log::Error("[TestCdnImages] No configuration came from the server that TestServerAddress names");
    emit listChanged();
}
