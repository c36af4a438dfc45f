#pragma once

#include "engine/Event.h"
#include "engine/Job.h"
#include "engine/SceneObject.h"
#include "messages/games/Zelkor.h"
#include "transport/hub/HubTypes.h"

#include <QStringList>

class QWebSocket;

namespace zelkor = common::zelkor;

// The quiz's own socket, which carries JSON texts that name their kind. It tries again after every close, for as long
// as it lives. What is sent while it is closed is lost.
class ZelkorWsConnection : public SceneObject {
public:
    void InitAndConnect(const QString& serverAddress);
    void Connect();
    // Gives up the attempt under way, which counts as a close.
    void Disconnect();
    // For good, once what has been sent has left.
    void CloseConnection();

    bool IsZelkorConnected() const { return m_isConnected; }

    void SendJoinToRoom(int roomId, int playerId);
    void SendAnswer(int index, int score);
    void SendPlayerBack(int roomId, int playerId);
    void SendResign();

    Event<> OnZelkorConnected; // only by an open that follows no close
    Event<> OnZelkorDisconnected;
    Event<> OnZelkorConnectionResumed;

    Event<nimbo::JoinToRoomRes> OnJoinToRoomDataReady;
    Event<nimbo::GameStart> OnGameStartDataReady;
    Event<zelkor::AllQuestions> OnAllQuestionsDataReady;
    Event<zelkor::NextRound> OnNextRoundDataReady;
    Event<zelkor::ScoreUpdate> OnScoreUpdateDataReady;
    Event<nimbo::ResignUpdate> OnResignUpdateDataReady;
    Event<zelkor::EndGame> OnEndGameDataReady;
    Event<zelkor::PlayerBackRes> OnPlayerBackDataReady;

protected:
    void OnDestroyed() override { CloseConnection(); }

private:
    template <class T>
    void Request(const T& message);

    void Websocket_OnOpen();
    void Websocket_OnClose();
    void Websocket_OnMessage(const QString& text);
    void Enqueue(const QString& text);

    QWebSocket* websocket = nullptr;
    QString m_address;
    bool m_isConnected = false;
    bool isInReconnect = false;
    JobHandle m_reconnect;
    QStringList m_received;
};
