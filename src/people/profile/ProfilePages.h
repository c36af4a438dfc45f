/*
 * Declares the pages that open inside the own profile window. ProfilePage carries the shared
 * behaviour: the link to the profile window, the emptying of inputs on back, and an optional
 * analytics event on activation. The classes derived from it mostly just choose a window type and,
 * for some, an event name. The registration phone page also overrides showing and deactivation, to
 * fade the music.
 */
#pragma once

#include "shell/windows/UI_WindowBase.h"

#include <functional>

class UI_RegisterLoginPanel;
// The class is only declared above, while the code that moc generates for the `panel` property
// needs its full definition.
Q_MOC_INCLUDE("people/profile/UI_RegisterLoginPanel.h")

// A page of the own profile window: a window of its own kind, so that it sits on the back stack, but made with the
// profile window and shown only inside it. The page holds nothing: its view shows the part of the profile window
// that owns its controls, through `panel`.
class ProfilePage : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the own profile window")
    Q_PROPERTY(UI_RegisterLoginPanel* panel READ Panel CONSTANT)

public:
    // An empty activationEvent, the default, means that activation reports nothing.
    ProfilePage(WindowType type, UI_RegisterLoginPanel* panel, QString activationEvent = {});

    UI_RegisterLoginPanel* Panel() const { return m_panel; }

    // Set by the part of the profile window whose inputs the page shows. Back empties them.
    std::function<void()> clearInputs;

    // The base class handles back first, and the inputs are emptied after that. A page with no
    // clearInputs set skips the second step.
    void OnBackClicked() override;

protected:
    // Sends the event at each activation, not just the first, so a page that is activated twice
    // reports twice.
    void OnActivated() override;

private:
    // Set once by the constructor and not deleted here. The page uses the profile window without
    // owning it.
    UI_RegisterLoginPanel* m_panel;
    QString m_activationEvent;
};

// clang-format off
class Window_ProfileEdit : public ProfilePage {
    Q_OBJECT QML_ELEMENT QML_UNCREATABLE("Made by the own profile window")
public:
    // Qt's Q_OBJECT and QML_ELEMENT are not inherited, so each page class repeats them to be a QML
    // type under its own name.
    explicit Window_ProfileEdit(UI_RegisterLoginPanel* panel) : ProfilePage(WindowType::ProfileEdit, panel) {}
};

// Showing it fades the music out, and back fades it in again.
class Window_ProfileRegPhone : public ProfilePage {
    Q_OBJECT QML_ELEMENT QML_UNCREATABLE("Made by the own profile window")
public:
    explicit Window_ProfileRegPhone(UI_RegisterLoginPanel* panel)
        : ProfilePage(WindowType::ProfileRegPhone, panel, "Register:Start") {}
    // Runs the base class's showing first, then fades the music out.
    void ShowWindow(const WindowArgs& args) override;
    // The counterpart of ShowWindow. It hangs on deactivation and not on back, since the page can
    // also be hidden without a back press.
    void OnDeactivated() override;
};

// Has its own event name, so that reaching this page can be told apart from reaching the phone
// page.
class Window_ProfileRegOtp : public ProfilePage {
    Q_OBJECT QML_ELEMENT QML_UNCREATABLE("Made by the own profile window")
public:
    explicit Window_ProfileRegOtp(UI_RegisterLoginPanel* panel)
        : ProfilePage(WindowType::ProfileRegOtp, panel, "Register:Verification") {}
};

// Reports its own event as well, apart from those of the phone and code pages.
class Window_ProfileRegUserPass : public ProfilePage {
    Q_OBJECT QML_ELEMENT QML_UNCREATABLE("Made by the own profile window")
public:
    explicit Window_ProfileRegUserPass(UI_RegisterLoginPanel* panel)
        : ProfilePage(WindowType::ProfileRegUserPass, panel, "Register:Username") {}
};

// Passes no event name, so OnActivated reports nothing for it.
class Window_ProfileChangePass : public ProfilePage {
    Q_OBJECT QML_ELEMENT QML_UNCREATABLE("Made by the own profile window")
public:
    explicit Window_ProfileChangePass(UI_RegisterLoginPanel* panel)
        : ProfilePage(WindowType::ProfileChangePass, panel) {}
};

class Window_ProfileChangeEmail : public ProfilePage {
    Q_OBJECT QML_ELEMENT QML_UNCREATABLE("Made by the own profile window")
public:
    explicit Window_ProfileChangeEmail(UI_RegisterLoginPanel* panel)
        : ProfilePage(WindowType::ProfileChangeEmail, panel) {}
};

// Has a window type apart from Window_ProfileChangeEmail, so the two pages can be opened and
// closed separately.
class Window_ProfileChangeEmailCode : public ProfilePage {
    Q_OBJECT QML_ELEMENT QML_UNCREATABLE("Made by the own profile window")
public:
    explicit Window_ProfileChangeEmailCode(UI_RegisterLoginPanel* panel)
        : ProfilePage(WindowType::ProfileChangeEmailCode, panel) {}
};

// The login pages pass no event name, unlike the three registration pages above that do.
class Window_ProfileLoginPhone : public ProfilePage {
    Q_OBJECT QML_ELEMENT QML_UNCREATABLE("Made by the own profile window")
public:
    explicit Window_ProfileLoginPhone(UI_RegisterLoginPanel* panel)
        : ProfilePage(WindowType::ProfileLoginPhone, panel) {}
};

class Window_ProfileLoginOtp : public ProfilePage {
    Q_OBJECT QML_ELEMENT QML_UNCREATABLE("Made by the own profile window")
public:
    explicit Window_ProfileLoginOtp(UI_RegisterLoginPanel* panel)
        : ProfilePage(WindowType::ProfileLoginOtp, panel) {}
};

class Window_ProfileLoginUserPass : public ProfilePage {
    Q_OBJECT QML_ELEMENT QML_UNCREATABLE("Made by the own profile window")
public:
    explicit Window_ProfileLoginUserPass(UI_RegisterLoginPanel* panel)
        : ProfilePage(WindowType::ProfileLoginUserPass, panel) {}
};

// Adds nothing but its window type. Back empties inputs here only if clearInputs has been set.
class Window_ProfileBlockedFriends : public ProfilePage {
    Q_OBJECT QML_ELEMENT QML_UNCREATABLE("Made by the own profile window")
public:
    explicit Window_ProfileBlockedFriends(UI_RegisterLoginPanel* panel)
        : ProfilePage(WindowType::ProfileBlockedFriends, panel) {}
};

// Unlike the other registration pages, this one reports no event when it is activated.
class Window_ProfileRegNickname : public ProfilePage {
    Q_OBJECT QML_ELEMENT QML_UNCREATABLE("Made by the own profile window")
public:
    explicit Window_ProfileRegNickname(UI_RegisterLoginPanel* panel)
        : ProfilePage(WindowType::ProfileRegNickname, panel) {}
};

// Relies wholly on ProfilePage for back and activation, and has no event of its own.
class Window_ProfileLoginForgetPass : public ProfilePage {
    Q_OBJECT QML_ELEMENT QML_UNCREATABLE("Made by the own profile window")
public:
    explicit Window_ProfileLoginForgetPass(UI_RegisterLoginPanel* panel)
        : ProfilePage(WindowType::ProfileLoginForgetPass, panel) {}
};
// clang-format on
