#pragma once

#include "engine/SceneObject.h"
#include "messages/hub/Resources.h"

#include <QQmlEngine>
#include <functional>

// One offer of the free-coins section: "+" and the coins it pays, and the action that its tap runs. It is shown while
// the offer is still to be had.
class EachFreeCoinButton : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the free-coins section")
    Q_PROPERTY(QString coinsText MEMBER coinsText NOTIFY changed)

public:
    void SetButton(Record<nimbo::RewardInfo> reward, std::function<void()> onClaimButtonClicked);
    void RefreshButtonState(bool claimed);
    Q_INVOKABLE void Clicked();

    QString CoinsText() const { return coinsText; }

signals:
    void changed();

protected:
    void OnActivated() override;

private:
    QString coinsText;
    std::function<void()> claimRewardButton;
    Record<nimbo::RewardInfo> _reward;
};
