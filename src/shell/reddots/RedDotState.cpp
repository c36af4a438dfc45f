#include "shell/reddots/RedDotState.h"

#include "shell/reddots/RedDotManager.h"

RedDotState::RedDotState(QObject* parent)
    : QObject(parent)
{
    connect(this, &RedDotState::dotChanged, this, &RedDotState::shownChanged);
    RedDotManager::Changed.Subscribe(this, &RedDotState::shownChanged);
}

bool RedDotState::IsShown() const
{
    return RedDotManager::instance && RedDotManager::instance->IsRedDotActive(m_kind, m_code);
}
