#pragma once

#include <QObject>
#include <QPointer>

#include <concepts>
#include <vector>

// A thing with behaviour in a scene: a manager, a window, a running game. Its parent owns it. Its steps are:
//
//   OnCreated      once, when it and everything made together with it has been constructed, active or not
//   OnActivated    whenever it and all its parents have become active
//   OnStart        once, in the frame after its first activation
//   OnDeactivated  whenever it or a parent has become inactive, and before it is destroyed; its routines have ended
//   OnDestroyed    once; its delayed calls, tweens and subscriptions have ended
//
// Any step, routine or callback may deactivate or destroy the object that it runs for.
class SceneObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool active READ IsActiveInHierarchy NOTIFY activeChanged)

public:
    // Makes a child. Children made in a constructor take their steps with their parent, and later ones at once.
    template <std::derived_from<SceneObject> T, class... Args>
    T* Create(Args&&... args)
    {
        auto* child = new T(std::forward<Args>(args)...);
        Adopt(child);
        return child;
    }

    void SetActive(bool active);
    bool IsActiveSelf() const { return m_activeSelf; }
    bool IsActiveInHierarchy() const;

    // Takes the last steps now, for the object and all under it. The memory stays valid until the frame ends.
    void Destroy();
    bool IsDestroyed() const { return m_destroyed; }

    SceneObject* Parent() const { return qobject_cast<SceneObject*>(parent()); }
    void MoveTo(SceneObject* parent);

    // Every object of a class under this one, inactive ones included, in tree order.
    template <class T>
    std::vector<T*> FindAll() const
    {
        std::vector<T*> found;
        for (SceneObject* child : Children()) {
            if (auto* match = dynamic_cast<T*>(child))
                found.push_back(match);
            for (T* descendant : child->FindAll<T>())
                found.push_back(descendant);
        }
        return found;
    }

signals:
    void activeChanged();

protected:
    virtual void OnCreated() {}
    virtual void OnActivated() {}
    virtual void OnStart() {}
    virtual void OnDeactivated() {}
    virtual void OnDestroyed() {}

    // For the layer that gives objects their views: after OnActivated and OnDeactivated, and before the memory goes.
    virtual void SyncView() {}
    virtual void ReleaseView() {}

private:
    friend class SceneManager;

    std::vector<SceneObject*> Children() const;
    void Adopt(SceneObject* child);
    void RunCreatedSteps();
    void SyncActivation();
    void ScheduleStart();
    void RunDestroyedSteps();

    bool m_activeSelf = true;
    bool m_created = false;
    bool m_activated = false; // OnActivated has run, and no OnDeactivated since
    bool m_started = false;
    bool m_destroying = false;
    bool m_destroyed = false;
};
