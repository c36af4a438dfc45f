/*
 * Keeps one scene tree loaded beside a persistent one. LoadScene queues Load, which tears down the
 * old root, has the named builder fill a new one, and then starts that tree.
 */
#include "engine/SceneManager.h"

#include "engine/DelayedCall.h"
#include "engine/FrameLoop.h"
#include "engine/Log.h"

#include <utility>

SceneManager::SceneManager()
{
    m_persistent->RunCreatedSteps();
    m_persistent->SyncActivation();
}

SceneManager::~SceneManager()
{
    Unload(std::exchange(m_activeScene, nullptr));
    Unload(m_persistent);
}

void SceneManager::AddScene(const QString& name, Builder builder)
{
    m_builders.insert(name, std::move(builder));
}

void SceneManager::LoadScene(const QString& name)
{
    // Load looks the builder up with operator[], which would insert an empty function for an
    // unknown name, and calling that throws.
    if (!m_builders.contains(name)) {
        Log::Error("There is no scene named " + name);
        return;
    }
    m_pendingLoad.Cancel();
    m_pendingLoad = CallSoon(this, [this, name] { Load(name); });
}

// Deleted on the spot, so that the next scene never finds an instance of this one still published.
void SceneManager::Unload(SceneObject* root)
{
    if (!root)
        return;
    root->Destroy();
    FrameLoop::Instance->DeleteDoomed();
}

void SceneManager::Load(const QString& name)
{
    Unload(std::exchange(m_activeScene, nullptr));

    m_activeName = name;
    m_activeScene = new SceneObject;
    // The root is not created yet, so the builder's objects are only parented here and take their
    // steps in the two calls below.
    m_builders[name](*m_activeScene);
    m_activeScene->RunCreatedSteps();
    m_activeScene->SyncActivation();
}
