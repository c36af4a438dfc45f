// The edit page of the own profile window: the nickname with its price, and the picture, chosen among the dig-map
// avatars that the player has collected, the configured avatars or a photo of the device's gallery.

#include "engine/Log.h"
#include "messages/hub/Configuration.h"
#include "messages/hub/PicturePaths.h"
#include "people/Ports.h"
#include "people/profile/ProfilePages.h"
#include "people/profile/UI_RegisterLoginPanel.h"
#include "shell/UI_Manager.h"
#include "shell/header/HeaderPanel.h"
#include "shell/requests/Request.h"
#include "shell/toasts/SnackbarManager.h"
#include "shell/values/Emptiness.h"
#include "shell/wallet/ResourceManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

#include <QBuffer>
#include <QPainter>

namespace {

// Compared with QString::size, which counts UTF-16 units: "Al" is refused and "Ali" passes.
constexpr int ShortestNickname = 3;

const nimbo::GameConfigs& Configs()
{
    return *NetworkManager::Configs->Configs;
}

void Toast(const char* key)
{
    SnackbarManager::instance->NewSnackbar(Texts::Get(key));
}

} // namespace

void UI_RegisterLoginPanel::EditProfileClicked(bool isAvatar)
{
    // Every visit starts from the saved profile: the preview, the nickname draft and the choice
    // are all set again, so what was left unsaved earlier is dropped. The rows are built only for
    // the avatar page, and editChanged comes last, when all fields agree.
    UI_Manager::Instance->OpenWindow(WindowType::ProfileEdit);
    isAvatarPage = isAvatar;

    const auto& player = *NetworkManager::ActiveUser;
    m_previewUrl = SharedUtils::IsNullOrEmpty(player.ProfilePhotoUrl) ? QString() : player.ProfilePhotoUrl;
    m_previewAvatarId = player.Avatar;
    newNicknameInput = player.Nickname;
    selectedAvatarId = player.Avatar;
    // A dig-map avatar pressed on an earlier visit is not what the preview shows now, so it is not what save sends.
    isZurAvatar = false;
    selectedFromGallery = false;
    if (isAvatar)
        FillAvatarRows();
    emit editChanged();
}

void UI_RegisterLoginPanel::FillAvatarRows()
{
    // The rows that the view draws and the presses that answer them are two lists with the same
    // positions. They are cleared and filled together, so that an index from the view always finds
    // its own action.
    m_avatarRows.clear();
    m_avatarRowPresses.clear();
    const auto add = [this](QVariantMap row, std::function<void()> press) {
        // Taken before the row is appended, so it is the row's position: the first gets 0, the
        // next 1.
        row["index"] = m_avatarRows.size();
        m_avatarRows.push_back(row);
        m_avatarRowPresses.push_back(std::move(press));
    };

    // While the dig-map avatars have not arrived, value_or gives an empty list and the page offers
    // the configured avatars alone.
    for (const auto& avatar : zurAvatars.value_or(Records<nimbo::ZurAvatar>())) {
        Log::Info(QString("UUUUUUUUUU %1 %2").arg(avatar->ID).arg(avatar->IsLocked ? "true" : "false"));
        if (avatar->IsLocked)
            continue;
        const QString image = avatar->Image;
        // The image name is captured by value, since the press happens long after this loop has
        // ended. It only changes the preview and the pending choice; nothing is sent before
        // SubmitAvatarClicked.
        add({{"zurAvatar", image}, {"avatarId", -1}, {"isVip", false}}, [this, image] {
            isZurAvatar = true;
            uniAvatarFilename = image;
            m_previewUrl = Configs().AssetManager->ZurAvatarsBaseUrl + image;
            emit editChanged();
        });
    }
    // Two passes put the VIP avatars before the free ones and keep the configured order within
    // each group. With 1 free, 2 VIP and 3 free, the rows run 2, 1, 3.
    for (const bool vipOnly : {true, false}) {
        for (const auto& avatar : Configs().Avatars) {
            if (avatar->HasVIPLimit != vipOnly)
                continue;
            const int id = avatar->ID;
            add({{"zurAvatar", QString()}, {"avatarId", id}, {"isVip", vipOnly}},
                [this, id, vipOnly] { SelectAvatar(id, vipOnly); });
        }
    }
}

void UI_RegisterLoginPanel::SelectAvatarRow(int index)
{
    // The index comes from the view, so one outside the list is ignored. std::ssize is signed,
    // which keeps the comparison with an int free of sign conversion.
    if (index >= 0 && index < std::ssize(m_avatarRowPresses))
        m_avatarRowPresses[index]();
}

void UI_RegisterLoginPanel::SelectAvatar(int id, bool hasVipLimit)
{
    // Refused before any field changes, so the earlier choice and its preview stay as they were.
    if (hasVipLimit && !ResourceManager::instance->IsVip()) {
        Toast("Need_Vip");
        return;
    }
    selectedAvatarId = id;
    m_previewAvatarId = id;
    // The picture address is emptied so that the preview is left with the avatar ID. Both flags
    // are dropped too, as either would make SubmitAvatarClicked send something other than this
    // avatar.
    m_previewUrl.clear();
    selectedFromGallery = false;
    isZurAvatar = false;
    emit editChanged();
}

void UI_RegisterLoginPanel::SubmitAvatarClicked()
{
    // The flags are tested in this order, so a dig-map avatar wins over a gallery photo chosen
    // before it. UseGalleryPhoto clears isZurAvatar for the same reason: otherwise its photo would
    // never be sent.
    if (isZurAvatar) {
        Request(this, NetworkManager::ZurChangeProfilePicture, uniAvatarFilename)
            .WithOverlay(true)
            .Then([this](const nimbo::ZurChangeProfilePictureRes& res) { OnSelectZurAvatar(res); });
    } else if (selectedFromGallery) {
        Request(this, NetworkManager::ChangeProfilePicture, imgBytes)
            .WithOverlay(true)
            .Then([this](const nimbo::ChangeProfilePictureRes& res) { OnChangeProfilePicture(res); });
    } else {
        Request(this, NetworkManager::ChangeAvatar, selectedAvatarId, true)
            .WithOverlay(true)
            .Then([this](const nimbo::ChangeAvatarRes& res) { OnChangeAvatar(res); });
    }
}

void UI_RegisterLoginPanel::OnSelectZurAvatar(const nimbo::ZurChangeProfilePictureRes& res)
{
    if (!res.Result)
        return;
    // Shows the new picture at once from the address already known here, and then asks for the
    // profile again to bring the rest into line with the hub.
    ShowPicture(m_avatarId, Configs().AssetManager->ZurAvatarsBaseUrl + uniAvatarFilename);
    Page(WindowType::ProfileEdit)->Back();
    GetProfile();
}

void UI_RegisterLoginPanel::OnChangeProfilePicture(const nimbo::ChangeProfilePictureRes& res)
{
    if (res.Result) {
        Page(WindowType::ProfileEdit)->Back();
        GetProfile();
        return;
    }
    // After a refusal the profile is fetched only to log its picture address, so the error toast
    // waits for that answer.
    Request(this, NetworkManager::GetProfile, NetworkManager::ActiveUser->ID)
        .WithOverlay(true)
        .Then([](const nimbo::GetProfileRes& profile) {
            Toast("Error");
            // The address of a picture is no secret, and tells why the upload was not taken.
            Log::Info(">>>>>>>>>>>>>>>>>>> GetProfileRes ME " + profile.UserInfo->ProfilePhotoUrl);
        });
}

void UI_RegisterLoginPanel::OnChangeAvatar(const nimbo::ChangeAvatarRes& res)
{
    if (!res.Result)
        return;
    // No profile is fetched here, unlike after the other two kinds of picture: the new ID is
    // written into the active user, and the header and the card are updated from it. The empty
    // address passed to ShowPicture leaves the card with the avatar.
    nimbo::LongerUserInfo& player = NetworkManager::ActiveUser.Edit();
    player.Avatar = selectedAvatarId;
    UI_Manager::Instance->headerPanel->UpdateAvatarAndResource(false, false, true, false, true, true);
    ShowPicture(player.Avatar, {});
    Page(WindowType::ProfileEdit)->Back();
}

void UI_RegisterLoginPanel::SubmitChangesClicked()
{
    // Until the profile has come, the price is not known.
    if (!changeNicknameCost)
        return;
    // The checks run from cheap to costly in the player's eyes: an unchanged name, then a short
    // one, then too few coins. The first that fails shows its toast and ends the attempt, so
    // nothing is sent.
    const QString input = newNicknameInput;
    if (input == NetworkManager::ActiveUser->Nickname) {
        Toast("No_Chages");
        return;
    }
    if (input.size() < ShortestNickname) {
        Toast("Least3letters");
        return;
    }
    if (!ResourceManager::instance->HasCoin(changeNicknameCost)) {
        Toast("Not_Enough_Coin");
        return;
    }
    // Kept apart from the input, which the player may go on editing; OnChangeNickname must store
    // the name that was sent.
    newNickname = input;
    Request(this, NetworkManager::ChangeNickname, newNickname, QString(), true)
        .WithOverlay(true)
        .Then([this](const nimbo::ChangeNicknameRes& res) { OnChangeNickname(res); });
}

void UI_RegisterLoginPanel::OnChangeNickname(const nimbo::ChangeNicknameRes& res)
{
    if (!res.Result) {
        // Errors without a case of their own close nothing and show no toast, so the page stays
        // open with the draft in place.
        switch (res.Error) {
        case nimbo::ChangeProfileErrors::ReachedLimit:
            Toast("ChangeProfileErrors.ReachedLimit");
            break;
        case nimbo::ChangeProfileErrors::HasVIPLimit:
            Toast("Need_Vip");
            break;
        case nimbo::ChangeProfileErrors::DuplicateNickname:
            Toast("ChangeProfileErrors.DuplicateNickname");
            break;
        case nimbo::ChangeProfileErrors::BadWord:
            Toast("ChangeProfileErrors.BadWord");
            break;
        default:
            break;
        }
        return;
    }
    // The coins are taken off locally only after the hub has accepted the name, and a free change
    // books no cost.
    if (changeNicknameCost->Coin > 0)
        ResourceManager::instance->DecreaseCost(changeNicknameCost, "Profile", "Nickname");
    NetworkManager::ActiveUser.Edit().Nickname = newNickname;
    m_nickname = newNickname;
    emit cardChanged();
    UI_Manager::Instance->headerPanel->UpdateAvatarAndResource(false, false, true, false, true, true);
    Page(WindowType::ProfileEdit)->Back();
    GetProfile();
}

void UI_RegisterLoginPanel::avatarInEditBtnClicked()
{
    if (isAvatarPage)
        return;
    // Closes the page and opens it anew, so that EditProfileClicked builds the avatar rows. This
    // also resets the nickname draft to the saved name.
    Page(WindowType::ProfileEdit)->Back();
    EditProfileClicked(true);
}

void UI_RegisterLoginPanel::selectHeadlineClicked()
{
    UI_Manager::Instance->OpenWindow(WindowType::ProfileSelectHeadline);
}

void UI_RegisterLoginPanel::OpenZurAvatars()
{
    StartRoutine(this, WaitForZurAvatars());
}

Routine UI_RegisterLoginPanel::WaitForZurAvatars()
{
    // Waits for the optional to be filled, not for avatars to be in it: an empty list that has
    // arrived ends the wait as well.
    const auto missing = [this] { return !zurAvatars.has_value(); };
    co_await WaitWhile(missing);
    EditProfileClicked(true);
}

QImage UI_RegisterLoginPanel::Crop(const QImage& picture)
{
    const int width = picture.width();
    const int height = picture.height();
    // Cuts the largest centred square. A picture of 400 by 300 gives x = 200 - 150 = 50 and a side
    // of 300; one of 300 by 400 is cut the same way from y = 50. A square one is kept whole by the
    // second return.
    if (height < width)
        return picture.copy(width / 2 - height / 2, 0, height, height);
    return picture.copy(0, height / 2 - width / 2, width, width);
}

QImage UI_RegisterLoginPanel::Resize(const QImage& picture, int targetX, int targetY)
{
    // RGB32 has no transparency, so the white fill is what shows through the clear parts of a
    // picture. Sides below 1 are raised to 1, because a QImage of size zero is null and cannot be
    // painted on.
    QImage target(std::max(1, targetX), std::max(1, targetY), QImage::Format_RGB32);
    target.fill(Qt::white);
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target.rect(), picture);
    return target;
}

QByteArray UI_RegisterLoginPanel::Photo(const QImage& picture)
{
    constexpr int Quality = 85;

    QByteArray photo;
    // An unreadable file arrives as a null image and leaves as an empty array, which is how
    // LocalGallery tells that there is no photo.
    if (picture.isNull())
        return photo;
    QBuffer buffer(&photo);
    buffer.open(QIODevice::WriteOnly);
    // Cropping comes before scaling, so the square target does not distort the picture.
    Resize(Crop(picture), PhotoSide, PhotoSide).save(&buffer, "JPG", Quality);
    return photo;
}

void UI_RegisterLoginPanel::UseGalleryPhoto(const QByteArray& photo)
{
    imgBytes = photo;
    selectedFromGallery = true;
    isZurAvatar = false;
    emit editChanged();
}

QString UI_RegisterLoginPanel::GalleryPreview() const
{
    // The chosen photo is handed to the view as a data URL, so it can be previewed without being
    // written to a file or uploaded.
    return selectedFromGallery ? "data:image/jpeg;base64," + QString::fromLatin1(imgBytes.toBase64()) : QString();
}

void UI_RegisterLoginPanel::selectFromGalleryClicked()
{
    // The hub has said that this account may not upload a photo now, and may have said why.
    if (!canUploadProfilePhoto) {
        if (!uploadProfilePhotoError.isEmpty())
            SnackbarManager::instance->NewSnackbar(uploadProfilePhotoError);
        return;
    }
    peopleports::gallery->PickPicture(this, [this](const QByteArray& photo) { UseGalleryPhoto(photo); });
}
