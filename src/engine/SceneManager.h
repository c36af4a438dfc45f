#pragma once

#include "engine/Job.h"
#include "engine/SceneObject.h"

#include <QHash>

#include <functional>

// Holds the one loaded scene, and the objects that outlive it.
class SceneManager : public QObject {
public:
    static inline SceneManager* Instance = nullptr;

    // Fills a scene's root with its objects. All are constructed before any takes its first step.
    using Builder = std::function<void(SceneObject& root)>;

    SceneManager();
    ~SceneManager() override;

    void AddScene(const QString& name, Builder builder);

    // Replaces the loaded scene in a frame of its own, once the running one has ended. Of several calls in one frame
    // the last holds.
    void LoadScene(const QString& name);
    QString ActiveSceneName() const { return m_activeName; }
    SceneObject* ActiveScene() const { return m_activeScene; }

    // The parent of whatever is kept across scene loads.
    SceneObject& Persistent() const { return *m_persistent; }
    void KeepAcrossScenes(SceneObject* object) { object->MoveTo(m_persistent); }

private:
    static void Unload(SceneObject* root);
    void Load(const QString& name);

    QHash<QString, Builder> m_builders;
    SceneObject* m_persistent = new SceneObject;
    SceneObject* m_activeScene = nullptr;
    QString m_activeName;
    JobHandle m_pendingLoad;
    Publication<SceneManager> m_publication{Instance, this};
};
