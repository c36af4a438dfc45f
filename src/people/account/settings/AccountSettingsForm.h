#pragma once

#include "people/account/registration/AccountForm.h"

#include <QVariantList>

// A row of the blocked-users page: a player whom the player has blocked.
class BlockedFriendItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the blocked-users page")
    Q_PROPERTY(int id MEMBER id CONSTANT)
    Q_PROPERTY(QString nickName MEMBER nickName CONSTANT)
    Q_PROPERTY(QString photoUrl MEMBER photoUrl CONSTANT)
    Q_PROPERTY(int avatarId MEMBER avatarId CONSTANT)

public:
    BlockedFriendItem(int id, QString nickName, QString photoUrl, int avatarId, QObject* parent)
        : QObject(parent)
        , id(id)
        , nickName(std::move(nickName))
        , photoUrl(std::move(photoUrl))
        , avatarId(avatarId)
    {
    }

    const int id;
    const QString nickName;
    const QString photoUrl; // blank when the player has no photo, and the avatar shows
    const int avatarId;
};

// What the password, e-mail, e-mail code and blocked-users pages show and what the player has typed there. The own
// profile window decides; the pages' views bind to these.
class AccountSettingsForm : public AccountForm {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the own profile window")
    Q_PROPERTY(QString newPassInput MEMBER newPassInput NOTIFY changed)
    Q_PROPERTY(QString emailInput MEMBER emailInput NOTIFY changed)
    Q_PROPERTY(QString emailPlaceholder MEMBER emailPlaceholder NOTIFY changed)
    Q_PROPERTY(QString emailTokenInput MEMBER emailTokenInput NOTIFY changed)
    Q_PROPERTY(QVariantList blockedFriends READ BlockedFriends NOTIFY changed)
    Q_PROPERTY(bool blockedListLoaded MEMBER blockedListLoaded NOTIFY changed)
    Q_PROPERTY(bool noBlockedFriendsShown MEMBER noBlockedFriendsShown NOTIFY changed)
    Q_PROPERTY(bool googleShown MEMBER googleShown NOTIFY changed)

public:
    using AccountForm::AccountForm;

    QVariantList BlockedFriends() const
    {
        QVariantList rows;
        for (BlockedFriendItem* row : blockedFriends)
            rows.append(QVariant::fromValue(row));
        return rows;
    }

    QString newPassInput;
    QString emailInput;
    QString emailPlaceholder; // the address the account has now, when it has one
    QString emailTokenInput;
    QList<BlockedFriendItem*> blockedFriends;
    bool blockedListLoaded = false;     // a list has arrived since the page was opened
    bool noBlockedFriendsShown = false; // set only when the list is built
    bool googleShown = false;           // the configuration turns Google sign-in on
};
