/*
 * A tap goes to the group, which answers by calling SetOn on its tabs; the tab does not switch
 * itself on. A real change of state then passes through OnValueChanged to the grid and to the
 * view.
 */
#include "progression/shop/cosmetics/CosmeticTabButton.h"

#include "progression/shop/cosmetics/CosmeticItemsPanel.h"
#include "progression/shop/cosmetics/GamesCosmeticsPanel.h"
#include "shell/UI_Manager.h"
#include "ui/text/LocalizationManager.h"

CosmeticTabButton::CosmeticTabButton(QObject* parent)
    : QObject(parent)
{
    // Title looks up the language on each read, so announcing a change is enough to refresh it.
    connect(LocalizationManager::Instance, &LocalizationManager::languageIndexChanged, this,
            &CosmeticTabButton::changed);
}

void CosmeticTabButton::Init(GamesCosmeticsPanel* toggleGroup, const Record<nimbo::LocaliseString>& title,
                             CosmeticItemsPanel* grid)
{
    group = toggleGroup;
    m_title = title;
    itemsPanel = grid;
    emit changed();
}

void CosmeticTabButton::Select()
{
    if (group)
        group->SelectTab(this);
}

void CosmeticTabButton::SetOn(bool isOn)
{
    // Setting the value it already has does nothing, and the grid is not told either. A caller
    // that needs the grid activated again must switch the tab off first.
    if (std::exchange(m_isOn, isOn) != isOn)
        OnValueChanged(isOn);
}

void CosmeticTabButton::OnValueChanged(bool isOn)
{
    if (itemsPanel)
        itemsPanel->SetActive(isOn);
    emit toggled();
}

QString CosmeticTabButton::Title() const
{
    return UI_Manager::LocalisedString(m_title);
}
