#include "shell/reddots/RedDotItem.h"

#include "shell/reddots/RedDotManager.h"

RedDotItem::~RedDotItem()
{
    if (RedDotManager::instance)
        RedDotManager::instance->RemoveRedDot(this);
}

void RedDotItem::ShowOrHide(bool show)
{
    if (std::exchange(m_shown, show) == show)
        return;
    if (RedDotManager::instance)
        RedDotManager::instance->OnShownChanged(this, show);
    RedDotManager::Changed.Raise();
}
