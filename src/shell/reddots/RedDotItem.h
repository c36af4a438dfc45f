#pragma once

#include "shell/reddots/RedDotType.h"

// One dot, as a member of the row or card that it marks, which sets its code and gives it to RedDotManager::AddRedDot.
// It is no part of a view, because it has to count while its view is not loaded or is scrolled away.
class RedDotItem {
public:
    explicit RedDotItem(RedDotType type, int code = 0)
        : type(type)
        , Code(code)
    {
    }
    ~RedDotItem();
    Q_DISABLE_COPY_MOVE(RedDotItem)

    void ShowOrHide(bool show);
    bool IsDotActive() const { return m_shown; }

    const RedDotType type;
    int Code;

private:
    bool m_shown = false;
};
