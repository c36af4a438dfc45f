#pragma once

#include "appdriver/AppTest.h"
#include "people/profile/UI_RegisterLoginPanel.h"
#include "shell/UI_Manager.h"
#include "standin/state/Outbox.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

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

    // From the header's avatar through an entry of the settings page ("regBtn", "loginBtn"), on this device or
    // another.
    void TapToSettingsEntry(AppDriver& device, const char* entry)
    {
        for (const char* button : {"avatarButton", "settingBtn", entry}) {
            device.Tap(button);
            engine.Advance(1s);
        }
    }

    // The app on a second device of its own, against the same stand-in, while this device's app is stopped. The
    // steps get it in its main scene; this device's app starts again only when the test starts it.
    template <class Steps>
    void OnAnotherDevice(Steps&& steps)
    {
        app.Stop();
        engine.Settle();
        AppDriver other{engine};
        other.settings = standIn.settings;
        other.Start();
        if (!engine.AdvanceUntil([this] { return IsInMainScene(); }))
            throw std::runtime_error("The other device did not reach the main scene");
        steps(other);
    }

    // The number registered through the phone and code pages of another device; its account.
    standin::Account& RegisteredOnAnotherDevice(const QString& phone = Number)
    {
        int id = 0;
        OnAnotherDevice([&](AppDriver& other) {
            UI_Manager::Instance->OpenWindow(WindowType::RegisterLogin, {1});
            engine.Advance(1s);
            other.Type("phoneInput", phone);
            other.Tap("submitPhoneBtn");
            engine.Settle();
            other.Type("otpInput", QString::number(TextedCode(phone)));
            other.Tap("submitOtpBtn");
            engine.Settle();
            id = standIn.accounts.OfDevice(other.DeviceId()).ID;
        });
        standin::Account& account = *standIn.accounts.Find(id);
        if (!account.IsVerified || account.Phone != phone)
            throw std::runtime_error("The other device did not register the number");
        return account;
    }

    // Whether the toast of the moment says this, once it has come in.
    bool Toasted(const QString& key)
    {
        engine.Advance(1s);
        return app.Shows("SnackbarItem") && app.TextOf("SnackbarItem") == Texts::Get(key);
    }

    // The code of the last text that the stand-in sent to the number, or 0.
    int TextedCode(const QString& phone = Number) { return standin::Outbox::Of(standIn).LastCodeTo(phone).toInt(); }

    // An account that registered that number on another device.
    standin::Account& RegisteredElsewhere(const QString& phone = Number)
    {
        standin::Account& account = standIn.accounts.Create();
        account.Phone = phone;
        account.IsVerified = true;
        return account;
    }
};
