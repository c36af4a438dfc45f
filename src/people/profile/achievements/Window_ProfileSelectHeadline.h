#pragma once

#include "engine/SceneObject.h"
#include "messages/hub/Levels.h"
#include "shell/windows/UI_WindowBase.h"

#include <QQmlEngine>

namespace common::nimbo {
struct SetHeadlineAchievementRes;
}

class Window_ProfileSelectHeadline;

// One achievement of the headline list. An unlocked one can be chosen; a locked one is dimmed and offers nothing.
class AchSelectionItem : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the headline list")
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(QString icon MEMBER m_icon NOTIFY changed)
    Q_PROPERTY(bool isLocked MEMBER isLocked NOTIFY changed)
    Q_PROPERTY(bool isSelected MEMBER isSelected NOTIFY changed)
    Q_PROPERTY(bool selectShown MEMBER m_selectShown NOTIFY changed)
    Q_PROPERTY(bool selectedShown MEMBER m_selectedShown NOTIFY changed)

public:
    explicit AchSelectionItem(Window_ProfileSelectHeadline* holder);

    void Set(const common::nimbo::UserAchievement& achievement);
    // Whether this row is the one tapped.
    void Clicked(bool isThisOne);
    void OnSetHeadlineAchievement(const common::nimbo::SetHeadlineAchievementRes& res);
    // Marks the row as the headline again, after a choice that failed.
    void Remark();

    Q_INVOKABLE void SelectClicked();

    QString Title() const;

    int id = 0;
    bool isSelected = false;
    bool isLocked = true;
    Record<common::nimbo::LocaliseString> thisHeadline;

signals:
    void changed();

private:
    void ShowButtons(bool select, bool selected);

    Window_ProfileSelectHeadline* const holder;
    QString m_icon;
    bool m_selectShown = false;
    bool m_selectedShown = false;
};

// The list from which the player picks the headline achievement: the unlocked ones first, then the locked ones.
class Window_ProfileSelectHeadline : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window system")
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY rowsChanged)

public:
    Window_ProfileSelectHeadline();

    void ShowWindow(const WindowArgs& args) override;
    void Select(int id);
    // The rows that the last choice unmarked get their mark back.
    void RestoreMarks();

    const std::vector<AchSelectionItem*>& CreatedAchItems() const { return createdAchItems; }
    QVariantList Rows() const;

signals:
    void rowsChanged();

private:
    void Add(const common::nimbo::UserAchievement& achievement);

    SceneObject* const contentParent;
    std::vector<AchSelectionItem*> createdAchItems;
    std::vector<QPointer<AchSelectionItem>> m_unmarked;
};
