/*
 * Turns one avatar's record into what its row shows, and marks a complete avatar until it is
 * clicked. The mark rests on a stored preference: Set looks for the key and Clicked writes it. Set
 * must run before the getters are used, since they read the avatar directly.
 */
#include "progression/events/digmap/ZurCollectibleItem.h"

#include "people/profile/UI_RegisterLoginPanel.h"
#include "platform/Preferences.h"
#include "progression/events/digmap/MapPanel.h"
#include "progression/events/digmap/Window_ZurEvent.h"
#include "shell/UI_Manager.h"
#include "shell/windows/BackManager.h"
#include "ui/text/Texts.h"

#include <utility>

void ZurCollectibleItem::Set(const Record<nimbo::ZurAvatar>& item, int eventID)
{
    zurEventID = eventID;
    avatar = item;
    // Clears the dot of the avatar shown before and keeps its old state, so that redDotChanged
    // goes out only on a real change.
    const bool redDot = std::exchange(m_redDot, false);
    m_done = avatar->RequiredAmount >= 1 && avatar->CurrentAmount >= avatar->RequiredAmount;
    // With 3 of 4 pieces the fill is 0.75. A required amount below 1 gives a full bar without a
    // division by zero, yet the row does not count as done.
    m_progressFill = avatar->RequiredAmount < 1 ? 1 : double(avatar->CurrentAmount) / avatar->RequiredAmount;
    // The key holds only the avatar's ID, so an avatar once taken stays seen in a later event too.
    if (m_done && !platform::Preferences::Instance->HasKey(SeenKey(avatar->ID))) {
        m_redDot = true;
        // The cast gives null when there is no event window, and then only the row has its dot.
        if (auto* event = qobject_cast<Window_ZurEvent*>(UI_Manager::Instance->GetWindow(WindowType::ZurEventMain)))
            event->ShowRedDot();
    }
    emit changed();
    if (m_redDot != redDot)
        emit redDotChanged();
}

QString ZurCollectibleItem::CatImg() const
{
    return ZurEventPicture(avatar->FileName);
}

QString ZurCollectibleItem::DnaImg() const
{
    return ZurEventPicture(avatar->DNAImage);
}

QString ZurCollectibleItem::ProgressText() const
{
    // With blanks around the slash, which in Persian puts the pieces needed first.
    return Texts::Progress(avatar->CurrentAmount, avatar->RequiredAmount, Texts::Slash::Spaced);
}

void ZurCollectibleItem::Clicked()
{
    // An incomplete avatar ignores the click, so its key is not written early.
    if (!m_done)
        return;
    m_redDot = false;
    emit redDotChanged();
    // Only the key's presence is tested, so the value 1 has no meaning of its own.
    platform::Preferences::Instance->SetInt(SeenKey(avatar->ID), 1);
    // The event's windows are left first, then the profile opens; its avatar page is asked for
    // only if the panel exists by then.
    BackManager::instance->BackToHome();
    UI_Manager::Instance->OpenWindow(WindowType::RegisterLogin);
    if (UI_RegisterLoginPanel::instance)
        UI_RegisterLoginPanel::instance->OpenZurAvatars();
}
