#include "shell/reddots/RedDotState.h"

#include "shell/reddots/RedDotManager.h"

RedDotState::RedDotState(QObject* parent)
    : QObject(parent)
{
    connect(this, &RedDotState::dotChanged, this, &RedDotState::shownChanged);
    RedDotManager::Changed.Subscribe(this, &RedDotState::Recheck);
}

bool RedDotState::IsShown() const
{
    m_shown = RedDotManager::instance && RedDotManager::instance->IsRedDotActive(m_kind, m_code);
    return m_shown;
}

void RedDotState::Recheck()
{
    const bool shown = m_shown;
    if (IsShown() != shown)
        emit shownChanged();
}
