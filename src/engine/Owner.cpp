/*
 * Tells whether the owner still counts; a destroyed scene object may not be deleted yet.
 */
#include "engine/Owner.h"

#include "engine/SceneObject.h"

Owner::operator bool() const
{
    if (const auto* sceneObject = qobject_cast<const SceneObject*>(m_object))
        return !sceneObject->IsDestroyed();
    return !m_object.isNull();
}
