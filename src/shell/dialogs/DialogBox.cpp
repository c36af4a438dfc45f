/*
 * Closes a dialog by a button or the back key, and has its texts read again after a language
 * switch.
 */
#include "shell/dialogs/DialogBox.h"

#include "ui/text/LocalizationManager.h"

DialogBox::DialogBox(Owner owner, Dialog dialog)
    : UI_WindowBase(WindowType::DialogBox, Layer::Dialogs)
    , m_owner(owner)
    , m_dialog(std::move(dialog))
    , m_icon(GameAssetsManager::FindSprite(m_dialog.icon, m_dialog.iconColor))
    , m_checked(m_dialog.checkBoxDefaultValue)
{
    connect(LocalizationManager::Instance, &LocalizationManager::languageIndexChanged, this, &DialogBox::textsChanged);
}

void DialogBox::OnBackClicked()
{
    if (m_dialog.closesOnBack)
        Destroy();
}

void DialogBox::CloseAndRun(const Dialog::Action& action)
{
    // The members are still read after this call, which therefore must not free the object at
    // once.
    Destroy();
    if (m_owner && action)
        action(m_checked);
}
