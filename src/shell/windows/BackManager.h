#pragma once

#include "engine/Publication.h"
#include "engine/SceneObject.h"

class UI_WindowBase;

// The back stack. An entry stands for a window's OnBackClicked, which decides what back means there. Running an entry
// does not remove it: the window does that as it becomes inactive.
class BackManager : public SceneObject {
    Q_OBJECT

public:
    static inline BackManager* instance = nullptr;

    void PushInBackStack(UI_WindowBase* window) { backStack.append(window); }
    void PopFromBackStack(UI_WindowBase* window) { backStack.removeOne(window); }

    // The device's back key, which a tutorial and the lock hold off.
    void CheckBack();

    // An on-screen back button, which nothing holds off.
    void BackClicked();

    void BackToHome();

    // The windows that back would close, the last first.
    const QList<UI_WindowBase*>& Stack() const { return backStack; }

    bool DontDoAnything() const { return dontDoAnything; }
    void SetDontDoAnything(bool locked);

private:
    void OnCreated() override;

    QList<UI_WindowBase*> backStack;
    bool dontDoAnything = false;
    Publication<BackManager> m_publication{instance, this};
};
