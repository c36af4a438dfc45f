#pragma once

#include "shell/reddots/RedDotType.h"

// Tells a view whether the dot of a kind and code shows. It is for a control that draws its own dot, as a Tab does.
class RedDotState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(reddots::RedDotType kind MEMBER m_kind NOTIFY dotChanged)
    Q_PROPERTY(int code MEMBER m_code NOTIFY dotChanged)
    Q_PROPERTY(bool shown READ IsShown NOTIFY shownChanged)

public:
    explicit RedDotState(QObject* parent = nullptr);

    bool IsShown() const;

signals:
    void dotChanged();
    void shownChanged();

private:
    void Recheck();

    RedDotType m_kind{};
    int m_code = 0;
    // The answer that the view last read, so that a change of another dot does not make it read again.
    mutable bool m_shown = false;
};
