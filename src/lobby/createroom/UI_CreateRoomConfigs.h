#pragma once

#include "messages/hub/GameCatalogue.h"
#include "messages/hub/Rooms.h"
#include "shell/windows/UI_WindowBase.h"
#include "transport/hub/HubTypes.h"

// The form that sets up a table: its seats, its entrance cost, the level that it asks for and its skin. It opens with
// the game's Record<GameConfig> and a GetRoomCreationConfigRes, and always with the first of each choice.
class UI_CreateRoomConfigs : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(QString titleText READ TitleText NOTIFY filled)
    Q_PROPERTY(QVariantList capacities READ Capacities NOTIFY filled)
    Q_PROPERTY(QVariantList skins READ Skins NOTIFY filled)
    Q_PROPERTY(int createCost READ CreateCost NOTIFY filled)
    Q_PROPERTY(int selectedCapacity MEMBER selectedCapacity NOTIFY chosen)
    Q_PROPERTY(int selectedCost MEMBER selectedCost NOTIFY chosen)
    Q_PROPERTY(int selectedLevel MEMBER selectedLevel NOTIFY chosen)
    Q_PROPERTY(int selectedSkinId MEMBER selectedSkinId NOTIFY chosen)
    Q_PROPERTY(QString rewardText READ RewardText NOTIFY chosen)
    Q_PROPERTY(bool canRaiseCost READ CanRaiseCost NOTIFY chosen)
    Q_PROPERTY(bool canLowerCost READ CanLowerCost NOTIFY chosen)
    Q_PROPERTY(bool canRaiseLevel READ CanRaiseLevel NOTIFY chosen)
    Q_PROPERTY(bool canLowerLevel READ CanLowerLevel NOTIFY chosen)

public:
    UI_CreateRoomConfigs();

    void ShowWindow(const WindowArgs& args) override;

    QString TitleText() const;
    QVariantList Capacities() const;
    QVariantList Skins() const;
    // What setting up a table costs this player.
    static int CreateCost();
    QString RewardText() const;

    // The last step up may pass the highest cost.
    bool CanRaiseCost() const;
    bool CanLowerCost() const;
    bool CanRaiseLevel() const { return selectedLevel < configs.MaxLevel; }
    bool CanLowerLevel() const { return selectedLevel > configs.MinLevel; }

    Q_INVOKABLE void SelectCapacity(int seats);
    Q_INVOKABLE void StepCost(bool up);
    Q_INVOKABLE void StepLevel(bool up);
    Q_INVOKABLE void SelectSkin(int id);
    Q_INVOKABLE void CreateCustomRoom();

signals:
    void filled();
    void chosen();

private:
    using Game = Record<nimbo::GameConfigs::GameConfig>;

    void OnCreated() override;

    void Redraw();
    static void onCreateCustomRoom(const Game& game, const nimbo::CreateRoomRes& res);

    Game game;
    nimbo::GetRoomCreationConfigRes configs;
    int selectedCapacity = 0;
    int selectedCost = 0;
    int selectedLevel = 0;
    int selectedSkinId = 0;
};
