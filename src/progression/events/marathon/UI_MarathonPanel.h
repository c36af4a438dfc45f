#pragma once

#include "engine/Routine.h"
#include "messages/hub/Leagues.h"
#include "shell/windows/UI_WindowBase.h"

#include <QEasingCurve>

// The marathon's wheel: eight slots of games, another try, a win more or a win less. A roll asks the hub to turn
// the wheel, whose stop the hub has already chosen, pays its cost and spins there in five seconds; a game slot then
// offers its game as a marathon game. Beside it, the player's wins, the leaders and the prize of each of their places.
//
// Opened with [MarathonInfo, whether it is over]; one that is over gives way to its board.
class UI_MarathonPanel : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window system")
    Q_PROPERTY(QString marathonName READ MarathonName NOTIFY changed)
    Q_PROPERTY(QString winCount READ WinCount NOTIFY changed)
    Q_PROPERTY(QString costText READ CostText NOTIFY changed)
    Q_PROPERTY(QString deactiveButtonText READ DeactiveButtonText NOTIFY changed)
    Q_PROPERTY(bool rollShown MEMBER m_rollShown NOTIFY changed)
    Q_PROPERTY(bool startGameShown MEMBER m_startGameShown NOTIFY changed)
    Q_PROPERTY(bool plusShown MEMBER m_plusShown NOTIFY changed)
    Q_PROPERTY(bool minusShown MEMBER m_minusShown NOTIFY changed)
    Q_PROPERTY(double rotation READ Rotation NOTIFY rotationChanged)
    // The slots and the rows change only when what they show does, so that a reopening keeps what it can.
    Q_PROPERTY(QVariantList wheel READ Wheel NOTIFY wheelChanged)
    Q_PROPERTY(QVariantList topList READ TopList NOTIFY topListChanged)

public:
    static constexpr int Slots = 8;
    static constexpr int TopRows = 5;
    static constexpr Seconds SpinTime = 5s;
    static constexpr Seconds PlusOrMinusTime = 3s;
    static constexpr double WholeTurns = 1440; // four, before the slot's own angle

    // How a slot looks. A face that nobody has set stays None.
    enum class Face { None = -1, Game = 0, TryAgain = 1, PlusOne = 2, MinusOne = 3 };
    Q_ENUM(Face)

    UI_MarathonPanel();

    void ShowWindow(const WindowArgs& args) override;

    Q_INVOKABLE void Roll();
    Q_INVOKABLE void StartGameFromMarathon();
    Q_INVOKABLE void OpenLeaderboard();

    void ResetContent();
    void OnGetMarathonDetail(const nimbo::GetMarathonDetailRes& res);
    void onMarathonWheelTurned(const nimbo::MarathonWheelTurnedRes& res);
    void Spin(bool isinit);
    Routine SpinTheWheel(Seconds time, double maxAngle, bool isinit);
    Routine ShowPlusOrMinusAnim(bool isPlus);

    double Rotation() const { return m_rotation; }
    QString MarathonName() const;
    QVariantList Wheel() const { return m_wheel; }
    QVariantList TopList() const { return m_topList; }
    bool RollShown() const { return m_rollShown; }
    bool StartGameShown() const { return m_startGameShown; }
    bool PlusShown() const { return m_plusShown; }
    bool MinusShown() const { return m_minusShown; }
    QString WinCount() const;
    QString CostText() const;
    QString DeactiveButtonText() const;
    // The slot under the pointer, counted from 0.
    int SlotUnderPointer() const;

    // The progress of a spin over its time; slow at the end, as a heavy wheel settles.
    QEasingCurve animationCurve{QEasingCurve::OutQuart};

signals:
    void changed();
    void rotationChanged();
    void wheelChanged();
    void topListChanged();

protected:
    void OnCreated() override;

private:
    struct SlotFace {
        Face face = Face::None;
        int gameId = -1; // of a game face
    };
    // What the texts are written from, in the language of the moment.
    std::optional<int> winCount;
    std::optional<int> cost;
    std::optional<int> levelNeeded; // instead of the roll

    void SetRotation(double angle);
    // Writes the slots and the rows from their state, and tells of those that differ.
    void UpdateLists();
    QVariantList MakeWheel() const;
    QVariantList MakeTopList() const;
    void RequestDetail();
    // The slot of the last detail at that index, if the wheel has one there.
    std::optional<nimbo::MarathonWheelItem> SlotAt(int index) const;

    Record<nimbo::MarathonInfo> thisMarathon;
    Record<nimbo::GetMarathonDetailRes> lastGetMarathonDetailRes;
    bool timeFinished = false;
    bool isJustOpened = false;
    bool isInRequest = false;
    bool m_rollShown = false;
    bool m_startGameShown = false;
    bool m_plusShown = false;
    bool m_minusShown = false;
    double m_rotation = 0;
    std::array<SlotFace, Slots> m_slots;
    std::vector<nimbo::LeaderboardPlayerInfo> m_top;
    QVariantList m_wheel;
    QVariantList m_topList;
    JobHandle m_spin;
    JobHandle m_plusOrMinus;
};
