#pragma once

#include "engine/Publication.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

#include <optional>

// The one front for analytics. It fixes the app's vocabulary, reports the wallet's changes, and outlives every scene.
// The static functions never throw, and send nothing while there is no instance.
class GameAnalyticsManager : public SceneObject {
public:
    static inline GameAnalyticsManager* Instance = nullptr;

    // A name is made of parts joined by ":", from the family down: "Click:Shop:Root".
    static void DesignEvent(const QString& name, std::optional<double> value = {});
    static void InitEvent(const QString& step) { DesignEvent("Init:" + step); }
    static void ButtonEvent(const QString& button) { DesignEvent("ButtonsClick:" + button); }
    // Under the family of the configured kind of tutorial.
    static void TutorialStep(const QString& step);
    static void TutorialStepAllGames(const QString& step) { DesignEvent("Tut_type2:" + step); }
    static void AdEvent(const QString& network, const QString& placement);

    // An amount that is not above 0 sends nothing.
    static void CoinSource(const QString& itemType, const QString& itemId, int amount);
    static void CoinSink(const QString& itemType, const QString& itemId, int amount);
    static void TicketSource(const QString& itemType, const QString& itemId, int amount);
    static void TicketSink(const QString& itemType, const QString& itemId, int amount);
    static void XpSource(const QString& itemType, const QString& itemId, int amount);

    static void SetDimention1(const QString& segment);
    static void SetDimention2(const QString& market);
    static void SetDimention3(int isPayingUser);
    static void SetCustomUserId(int id);
    static void SetPushToken(const QString& token);

    // The player's ID goes before the message, once there is a player.
    static void SendCriticalEvent(const QString& message);
    static void SendErrorEvent(const QString& message);
    static void SendInfoEvent(const QString& message);

private:
    void OnCreated() override;
    static Routine SendInitialSources();

    // WalletFlows.cpp
    void OnActivated() override;
    void OnDeactivated() override;
    Routine FollowWallet();

    Publication<GameAnalyticsManager> m_publication{Instance, this};
};
