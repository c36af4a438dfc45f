#pragma once

#include "shell/dialogs/Dialog.h"
#include "shell/windows/UI_WindowBase.h"

// One dialog, from DialogBoxManager::NewDialogBox until a button or the back key destroys it.
class DialogBox : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by DialogBoxManager")
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(QString content READ Content CONSTANT)
    Q_PROPERTY(Sprite icon READ Icon CONSTANT)
    Q_PROPERTY(QString rightButtonText READ RightButtonText CONSTANT)
    Q_PROPERTY(QString leftButtonText READ LeftButtonText CONSTANT)
    Q_PROPERTY(bool showsLeftButton READ ShowsLeftButton CONSTANT)
    Q_PROPERTY(bool showsCheckBox READ ShowsCheckBox CONSTANT)
    Q_PROPERTY(QString checkBoxText READ CheckBoxText CONSTANT)
    Q_PROPERTY(bool checked MEMBER m_checked NOTIFY checkedChanged)

public:
    DialogBox(Owner owner, Dialog dialog);

    QString Title() const { return m_dialog.title; }
    QString Content() const { return m_dialog.content; }
    Sprite Icon() const { return m_icon; }
    QString RightButtonText() const { return m_dialog.rightButtonContent; }
    QString LeftButtonText() const { return m_dialog.leftButtonContent; }
    bool ShowsLeftButton() const { return m_dialog.showLeftButton; }
    bool ShowsCheckBox() const { return m_dialog.showCheckBox; }
    QString CheckBoxText() const { return m_dialog.checkBoxContent; }

    Q_INVOKABLE void RightButtonClicked() { CloseAndRun(m_dialog.onRightButtonClick); }
    Q_INVOKABLE void LeftButtonClicked() { CloseAndRun(m_dialog.onLeftButtonClick); }

    // Runs neither button's action.
    void OnBackClicked() override;

signals:
    void checkedChanged();

private:
    void CloseAndRun(const Dialog::Action& action);

    Owner m_owner;
    Dialog m_dialog;
    Sprite m_icon;
    bool m_checked;
};
