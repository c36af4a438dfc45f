/*
 * Joins the session to the loading screen's view. Status updates and the SessionPrompts overrides
 * come in from the network side, and the view reads the results as properties and calls back
 * through the invokable methods. The state behind the properties is private and each change is
 * followed by its signal, without which the view would keep showing the old value.
 */
#pragma once

#include "transport/session/NetworkManager.h"
#include "ui/stage/ViewObject.h"

class ServerErrorMessageBox;
class UpdateDialogBox;

// The loading scene: it fills the logo as the session advances, and opens the main scene once that is configured.
class Initialize : public ViewObject, public SessionPrompts {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(double fill MEMBER m_fill NOTIFY fillChanged)
    Q_PROPERTY(QString logText MEMBER logText NOTIFY logTextChanged)
    Q_PROPERTY(bool vpnDialogShown MEMBER m_vpnDialogShown NOTIFY vpnDialogShownChanged)
    Q_PROPERTY(bool privacyPanelShown MEMBER m_privacyPanelShown NOTIFY privacyPanelShownChanged)

public:
    Initialize();

    Q_INVOKABLE void CloseVpnDialog() { SetVpnDialogShown(false); }
    Q_INVOKABLE void OpenPrivacyPage();
    Q_INVOKABLE void AcceptPrivacy();

    void OfferUpdate(bool isForce, const QString& url, const Callback<>& later) override;
    void AnnounceMaintenance(const QString& message) override;

signals:
    void fillChanged();
    void logTextChanged();
    void vpnDialogShownChanged();
    void privacyPanelShownChanged();

private:
    using State = NetworkManager::ServerStatusMessage;

    void OnCreated() override;
    void OnNetworkStatusUpdated(State state);
    void AppendToLog(State state);
    void FillLogo(double amount);
    void OpenVpnDialog() { SetVpnDialogShown(true); }
    void SetVpnDialogShown(bool shown);
    Routine LingerAndGotoMainScene();
    void GotoMainScene();

    UpdateDialogBox* m_updateDialog;
    ServerErrorMessageBox* m_messageBox;
    QString logText;
    // Disconnects counted over the whole life of the scene, compared with the threshold for the
    // VPN hint.
    int retryCount = 0;
    // The fill as shown at this moment, from 0 to 1, not the target; the next tween starts from
    // it.
    double m_fill = 0;
    JobHandle m_filling;
    bool m_vpnDialogShown = false;
    bool m_privacyPanelShown = false;
    // Set by the first GotoMainScene that finds a configuration and never cleared, so the main
    // scene is loaded once.
    bool m_leaving = false;
};
