#pragma once

#include "shell/windows/PopupAnimation.h"
#include "shell/windows/WindowArgs.h"
#include "shell/windows/WindowType.h"
#include "ui/stage/ViewObject.h"

// The base of every window. A window exists, inactive, from the start of the main scene; UI_Manager opens it by its
// kind, and while it is active it has an entry on the back stack.
class UI_WindowBase : public ViewObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(PopupAnimation* popup MEMBER m_popup CONSTANT)

public:
    UI_WindowBase(WindowType type, Layer layer);

    WindowType GetWindowType() const { return m_type; }

    virtual void ShowWindow(const WindowArgs& args);

    // What back means for this window. Most just close.
    Q_INVOKABLE virtual void OnBackClicked();

    // For a view's back and close buttons. It runs the top of the back stack, also while the back key is locked.
    Q_INVOKABLE void Back();

    // Closes without any of the window's own back handling.
    void Close();

    // Kept by ShowWindow, OnBackClicked and Close. An open window may still be inactive, inside an inactive parent.
    bool IsOpen = false;

protected:
    // An override runs these too.
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

    void AnimatePopup() { m_popup->Play(); }

private:
    bool JoinsBackStack() const { return m_type != WindowType::Loading_NotUsed; }

    WindowType m_type;
    PopupAnimation* m_popup = new PopupAnimation(this);
};
