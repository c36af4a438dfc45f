/*
 * Drives the life cycle of a tree of objects from a few flags. Creating, moving, switching and
 * destroying all go through SyncActivation, which compares the state last announced with the one
 * that the flags and parents now give, and announces only a change. The flags are set before the
 * callbacks run, so a callback may call back in without repeating a step.
 */
#include "engine/SceneObject.h"

#include "engine/DelayedCall.h"
#include "engine/FrameLoop.h"
#include "engine/Routine.h"

#include <utility>

void SceneObject::SetActive(bool active)
{
    if (std::exchange(m_activeSelf, active) != active)
        SyncActivation();
}

bool SceneObject::IsActiveInHierarchy() const
{
    return m_activeSelf && !m_destroying && (!Parent() || Parent()->IsActiveInHierarchy());
}

void SceneObject::Destroy()
{
    if (std::exchange(m_destroying, true))
        return;
    // With m_destroying set, the whole subtree already counts as inactive, so this delivers
    // OnDeactivated ahead of OnDestroyed.
    SyncActivation();
    RunDestroyedSteps();
    FrameLoop::Instance->DeleteAfterFrame(this);
}

void SceneObject::MoveTo(SceneObject* parent)
{
    setParent(parent);
    SyncActivation();
}

std::vector<SceneObject*> SceneObject::Children() const
{
    // A snapshot, so steps that add or remove children do not disturb the loop of a caller.
    std::vector<SceneObject*> found;
    for (QObject* child : children()) {
        if (auto* object = qobject_cast<SceneObject*>(child); object && !object->m_destroyed)
            found.push_back(object);
    }
    return found;
}

void SceneObject::Adopt(SceneObject* child)
{
    child->setParent(this);
    if (m_destroyed) {
        child->Destroy();
    } else if (m_created) {
        child->RunCreatedSteps();
        child->SyncActivation();
    }
}

void SceneObject::RunCreatedSteps()
{
    if (m_destroying || std::exchange(m_created, true))
        return;
    OnCreated();
    for (SceneObject* child : Children())
        child->RunCreatedSteps();
}

void SceneObject::SyncActivation()
{
    if (!m_created)
        return;

    const bool active = IsActiveInHierarchy();
    if (!active)
        StopRoutines(this);
    if (std::exchange(m_activated, active) != active) {
        if (active) {
            ScheduleStart();
            OnActivated();
        } else {
            OnDeactivated();
        }
        SyncView();
        emit activeChanged();
    }
    for (SceneObject* child : Children())
        child->SyncActivation();
}

void SceneObject::ScheduleStart()
{
    if (m_started)
        return;
    // Going active, inactive and active again in one frame queues two calls, of which the first
    // sets m_started and the second does nothing. If the object is inactive by then, its next
    // activation queues another.
    CallNextFrame(this, [this] {
        if (m_activated && !std::exchange(m_started, true))
            OnStart();
    });
}

void SceneObject::RunDestroyedSteps()
{
    if (std::exchange(m_destroyed, true))
        return;
    m_destroying = true;
    FrameLoop::Instance->EndJobs(this);
    if (m_created)
        OnDestroyed();
    ReleaseView();
    for (SceneObject* child : Children())
        child->RunDestroyedSteps();
}
