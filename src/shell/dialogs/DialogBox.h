/*
 * Offers one Dialog to its QML view. The texts are looked up anew at each read, and textsChanged
 * makes the bindings read them again, while the icon and the two show flags stay as they were at
 * construction. Either button ends in CloseAndRun with its own action.
 */
#pragma once

#include "shell/dialogs/Dialog.h"
#include "shell/windows/UI_WindowBase.h"

// One dialog, from DialogBoxManager::NewDialogBox until a button or the back key destroys it.
class DialogBox : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by DialogBoxManager")
    Q_PROPERTY(QString title READ Title NOTIFY textsChanged)
    Q_PROPERTY(QString content READ Content NOTIFY textsChanged)
    Q_PROPERTY(Sprite icon READ Icon CONSTANT)
    Q_PROPERTY(QString rightButtonText READ RightButtonText NOTIFY textsChanged)
    Q_PROPERTY(QString leftButtonText READ LeftButtonText NOTIFY textsChanged)
    Q_PROPERTY(bool showsLeftButton READ ShowsLeftButton CONSTANT)
    Q_PROPERTY(bool showsCheckBox READ ShowsCheckBox CONSTANT)
    Q_PROPERTY(QString checkBoxText READ CheckBoxText NOTIFY textsChanged)
    Q_PROPERTY(bool checked MEMBER m_checked NOTIFY checkedChanged)

public:
    DialogBox(Owner owner, Dialog dialog);

    QString Title() const { return m_dialog.title.Text(); }
    QString Content() const { return m_dialog.content.Text(); }
    Sprite Icon() const { return m_icon; }
    QString RightButtonText() const { return m_dialog.rightButtonContent.Text(); }
    QString LeftButtonText() const { return m_dialog.leftButtonContent.Text(); }
    bool ShowsLeftButton() const { return m_dialog.showLeftButton; }
    bool ShowsCheckBox() const { return m_dialog.showCheckBox; }
    QString CheckBoxText() const { return m_dialog.checkBoxContent.Text(); }

    Q_INVOKABLE void RightButtonClicked() { CloseAndRun(m_dialog.onRightButtonClick); }
    Q_INVOKABLE void LeftButtonClicked() { CloseAndRun(m_dialog.onLeftButtonClick); }

    // Runs neither button's action.
    void OnBackClicked() override;

signals:
    // One signal serves all the texts, since a language switch changes them together.
    void textsChanged();
    void checkedChanged();

private:
    void CloseAndRun(const Dialog::Action& action);

    Owner m_owner;
    // Must stay declared before m_icon and m_checked. Members are initialised in this order, and
    // the constructor fills those two from it.
    Dialog m_dialog;
    Sprite m_icon;
    // Starts from checkBoxDefaultValue, can be written from QML through the checked property, and
    // is passed to the button's action.
    bool m_checked;
};
