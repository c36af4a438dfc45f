#pragma once

#include "WalletFixture.h"
#include "shell/UI_Manager.h"
#include "shell/header/HeaderPanel.h"
#include "ui/text/LocalizationManager.h"

struct HeaderFixture : WalletFixture {
    void EnterInEnglish()
    {
        EnterMainScene();
        LocalizationManager::ChangeLanguage(LocalizationManager::English);
    }

    static HeaderPanel& Panel() { return *UI_Manager::Instance->headerPanel; }
    QString Coins() { return app.TextOf("coinButton/valueText"); }
    QString Tickets() { return app.TextOf("ticketButton/valueText"); }
};
