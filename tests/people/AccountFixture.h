#pragma once

#include "appdriver/AppTest.h"
#include "people/profile/UI_RegisterLoginPanel.h"
#include "shell/UI_Manager.h"
#include "standin/state/Outbox.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

#include <QRegularExpression>

// The own profile window's registration and login pages, on a guest's device.
struct AccountTest : AppTest {
    static constexpr auto Number = "09123456789";

    static UI_RegisterLoginPanel& Panel() { return *UI_RegisterLoginPanel::instance; }
    static RegistrationForm& Form() { return *Panel().registration; }
    static LoginForm& LoginFields() { return *Panel().login; }
    static bool IsOpen(WindowType type) { return UI_Manager::Instance->IsWindowOpen(type); }

    void OpenPhonePage()
    {
        UI_Manager::Instance->OpenWindow(WindowType::RegisterLogin, {1});
        engine.Advance(1s);
    }

    void OpenLoginPage()
    {
        UI_Manager::Instance->OpenWindow(WindowType::RegisterLogin);
        Panel().SettingClicked();
        Panel().LoginClicked();
        engine.Advance(1s);
    }

    // Whether the toast of the moment says this, once it has come in.
    bool Toasted(const QString& key)
    {
        engine.Advance(1s);
        return app.Shows("SnackbarItem") && app.TextOf("SnackbarItem") == Texts::Get(key);
    }

    // The code of the last text that the stand-in sent to the number, or 0.
    int TextedCode(const QString& phone = Number)
    {
        const auto text = standin::Outbox::Of(standIn).LastTextTo(phone);
        return text ? QRegularExpression("([0-9]+)").match(text->body).captured(1).toInt() : 0;
    }

    // An account that registered that number on another device.
    standin::Account& RegisteredElsewhere(const QString& phone = Number)
    {
        standin::Account& account = standIn.accounts.Create();
        account.Phone = phone;
        account.IsVerified = true;
        return account;
    }
};
