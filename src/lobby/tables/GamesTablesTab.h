#pragma once

#include "ui/stage/ViewObject.h"

// The two tabs over the lobby's games and its open tables, for a ViewHost. The gift event's window has a pair too.
// Whoever owns them follows the two signals. In the lobby each activation selects the last tab again.
class GamesTablesTab : public ViewObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its window")
    Q_PROPERTY(QString firstTab MEMBER m_gamesKey CONSTANT)
    Q_PROPERTY(QString secondTab MEMBER m_tablesKey CONSTANT)
    Q_PROPERTY(bool tablesActive MEMBER m_tablesActive NOTIFY changed)
    Q_PROPERTY(bool showsCount READ ShowsCount NOTIFY changed)
    Q_PROPERTY(int count MEMBER m_count NOTIFY changed)

public:
    GamesTablesTab();
    // For an event's window, which names the tabs itself.
    GamesTablesTab(QString firstTabKey, QString secondTabKey);

    Q_INVOKABLE void GamesTabCLicked();
    // Does nothing during a tutorial.
    Q_INVOKABLE void TablesTabClicked();

    // Back to the games. Inactive tabs tell their owner at their next activation.
    void Reset();
    // The number of open tables, shown while the games are.
    void SetCount(int count);
    bool ShowsCount() const { return !isInEvents && !m_tablesActive; }

signals:
    void gamesTabSelected();
    void tablesTabSelected();
    void changed();

private:
    void OnActivated() override;

    bool isInEvents = true;
    QString m_gamesKey;
    QString m_tablesKey;
    bool m_tablesActive = false;
    int m_count = 0;
};
