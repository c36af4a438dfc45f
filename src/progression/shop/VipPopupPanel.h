#pragma once

#include "messages/hub/Shop.h"
#include "progression/shop/ShopItems.h"
#include "shell/windows/UI_WindowBase.h"

// The VIP packs of the popup, under the six perks, which are written again at a language switch.
class VipPopupPacksPanel : public VipPacksPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the VIP popup")
    Q_PROPERTY(QStringList features MEMBER VipFeaturesParent NOTIFY featuresChanged)

public:
    explicit VipPopupPacksPanel(QObject* parent);

    void SetPacks(const Records<nimbo::PurchaseItem>& packs) override;
    void OnLangChanged();

    QStringList VipFeaturesParent;

signals:
    void featuresChanged();
};

// What VIP gives, and either the free period, for an account that may still claim it, or the VIP packs.
class VipPopupPanel : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window system")
    Q_PROPERTY(VipPopupPacksPanel* vipPopupPacksPanel MEMBER vipPopupPacksPanel CONSTANT)
    Q_PROPERTY(bool vipPacksHolder MEMBER vipPacksHolder NOTIFY stateChanged)
    Q_PROPERTY(bool claimTrialButton MEMBER claimTrialButton NOTIFY stateChanged)
    Q_PROPERTY(QString claimButtonText MEMBER claimButtonText CONSTANT)

public:
    VipPopupPanel();

    // Takes no arguments.
    void ShowWindow(const WindowArgs& args) override;

    Q_INVOKABLE void ClaimTrialClicked();
    void OnClaimTrialVip(const nimbo::ClaimTrialVIPRes& res);

    VipPopupPacksPanel* const vipPopupPacksPanel;

signals:
    void stateChanged();

protected:
    void OnCreated() override;

private:
    bool vipPacksHolder = false;
    bool claimTrialButton = false;
    QString claimButtonText; // written once, in the language of the time
    bool isInRequest = false;
};
