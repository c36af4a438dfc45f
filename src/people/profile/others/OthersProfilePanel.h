#pragma once

#include "engine/Publication.h"
#include "messages/hub/Profile.h"
#include "people/profile/ProfileGames.h"
#include "people/profile/achievements/AchievementCells.h"
#include "shell/windows/UI_WindowBase.h"

#include <QStringList>
#include <QVariantList>

namespace common::nimbo {
struct AddFriendRes;
}
class AchItemInProfile;

// Another player's public profile: picture, name, level, achievements, lifetime figures and a line for each game, with
// what the viewer can do about the friendship. Opened with {user id}, or {user id, true} over a running game, which
// its back brings back. The player's own id opens the own profile instead.
class OthersProfilePanel : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window system")
    Q_PROPERTY(Status status READ GetStatus NOTIFY profileChanged)
    Q_PROPERTY(QString username READ Username NOTIFY profileChanged)
    Q_PROPERTY(QString photoUrl READ PhotoUrl NOTIFY profileChanged)
    Q_PROPERTY(int avatarId READ AvatarId NOTIFY profileChanged)
    Q_PROPERTY(bool isVip READ IsVip NOTIFY profileChanged)
    Q_PROPERTY(QString headlineText READ HeadlineText NOTIFY profileChanged)
    Q_PROPERTY(bool hasHeadline READ HasHeadline NOTIFY profileChanged)
    Q_PROPERTY(int level READ Level NOTIFY profileChanged)
    Q_PROPERTY(int claimedXp READ ClaimedXp NOTIFY profileChanged)
    Q_PROPERTY(int maxXp READ MaxXp NOTIFY profileChanged)
    Q_PROPERTY(qreal xpFill READ XpFill NOTIFY profileChanged)
    // The figures' labels and glyphs, which stay, and their values, which each profile and language write.
    Q_PROPERTY(QVariantList stats READ Stats CONSTANT)
    Q_PROPERTY(QStringList statValues MEMBER m_statValues NOTIFY profileChanged)
    Q_PROPERTY(AchievementCells* achievements MEMBER m_achievements CONSTANT)
    Q_PROPERTY(ProfileGames* games MEMBER m_games CONSTANT)
    Q_PROPERTY(int gameCount READ GameCount NOTIFY profileChanged)
    Q_PROPERTY(bool friendReqBtnShown MEMBER friendReqBtnShown NOTIFY controlsChanged)
    Q_PROPERTY(bool friendReqPendingShown MEMBER friendReqPendingShown NOTIFY controlsChanged)
    Q_PROPERTY(bool friendReqPendingForMeShown MEMBER friendReqPendingForMeShown NOTIFY controlsChanged)
    Q_PROPERTY(bool removeFriendShown MEMBER removeFriendShown NOTIFY controlsChanged)
    Q_PROPERTY(bool blockFriendBtnShown MEMBER blockFriendBtnShown NOTIFY controlsChanged)
    Q_PROPERTY(bool isBlocked MEMBER isBlocked NOTIFY controlsChanged)
    Q_PROPERTY(QString blockBtnText READ BlockBtnText NOTIFY controlsChanged)
    Q_PROPERTY(bool photoViewShown MEMBER photoViewShown NOTIFY photoViewChanged)

public:
    // What the window has of the profile: the request is out, its reply is shown, or none came.
    enum class Status { Loading, Shown, Failed };
    Q_ENUM(Status)

    static inline OthersProfilePanel* instance = nullptr;

    OthersProfilePanel();

    void ShowWindow(const WindowArgs& args) override;
    void OnBackClicked() override;

    void ShowProfile(int userId);
    void OnGetProfile(const common::nimbo::GetProfileRes& res);

    Q_INVOKABLE void FriendReqClicked();
    Q_INVOKABLE void RemoveFriendClicked();
    Q_INVOKABLE void BlockFriendClicked();
    Q_INVOKABLE void PhotoViewClicked();
    Q_INVOKABLE void ClosePhotoView();
    Q_INVOKABLE void Retry() { ShowProfile(friendId); }

    void AddFriend();
    void OnAddFriend(const common::nimbo::AddFriendRes& res);
    void Blocked();
    void UnBlocked();

    Status GetStatus() const { return m_status; }
    int FriendId() const { return friendId; }
    bool WasInGame() const { return wasInGame; }
    bool IsBlocked() const { return isBlocked; }

    QString Username() const;
    QString PhotoUrl() const;
    int AvatarId() const;
    bool IsVip() const;
    QString HeadlineText() const;
    bool HasHeadline() const;
    int Level() const;
    int ClaimedXp() const;
    int MaxXp() const;
    qreal XpFill() const;
    const std::vector<AchItemInProfile*>& AchievementRows() const { return m_achievements->Rows(); }
    static QVariantList Stats();
    const ProfileGames& Games() const { return *m_games; }
    int GameCount() const { return m_games->Count(); }
    QString BlockBtnText() const;

signals:
    void profileChanged();
    void achievementsRefreshed();
    void controlsChanged();
    void photoViewChanged();

protected:
    void OnCreated() override;

private:
    void ClearFriendshipControls();
    // Back to loading, with no profile and no friendship controls, and then the request for the player's.
    void ClearProfile();
    void AskForProfile(int userId);
    void ShowFriendshipControls(int friendshipState);
    void SetStatus(Status status);
    // The figures and the game rows are written once for each reply and each language, so that a view reads them as
    // they are. The rows are kept and set again in place.
    void WriteRows();
    void RefreshAchList();

    int friendId = 0;
    bool wasInGame = false;
    Status m_status = Status::Loading;
    Record<common::nimbo::GetProfileRes> m_profile;
    AchievementCells* m_achievements = nullptr;
    QStringList m_statValues;
    ProfileGames* m_games = new ProfileGames(this);
    bool friendReqBtnShown = false;
    bool friendReqPendingShown = false;
    bool friendReqPendingForMeShown = false;
    bool removeFriendShown = false;
    bool blockFriendBtnShown = false;
    bool isBlocked = false;
    bool photoViewShown = false;
    Publication<OthersProfilePanel> m_publication{instance, this};
};
