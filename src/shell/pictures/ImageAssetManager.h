#pragma once

#include "engine/Event.h"
#include "engine/Routine.h"
#include "shell/pictures/PictureItem.h"

// Loads one picture into one item. A URL is downloaded once and kept on disk, and loaders that overlap share the
// download:
//
//     ImageAssetManager::get().load(url).into(item).setFadeTime(0s).start();
//
// A loader belongs to the stage and ends itself. It outlives its item, so an action must not rely on that.
class ImageAssetManager : public QObject {
public:
    using Action = std::function<void()>;

    static ImageAssetManager& get();

    ImageAssetManager& load(const QString& address);
    ImageAssetManager& into(PictureItem* image);
    ImageAssetManager& setLoadingPlaceholder(const QString& file);
    ImageAssetManager& setErrorPlaceholder(const QString& file);
    ImageAssetManager& setCached(bool keepFile);
    ImageAssetManager& setFadeTime(Seconds span);
    ImageAssetManager& setEnableLog(bool enable);
    ImageAssetManager& withStartAction(Action action);
    ImageAssetManager& withDownloadProgressChangedAction(std::function<void(int percent)> action);
    ImageAssetManager& withDownloadedAction(Action action);
    ImageAssetManager& withLoadedAction(Action action);
    ImageAssetManager& withErrorAction(std::function<void(const QString& message)> action);
    ImageAssetManager& withEndAction(Action action);
    void start();

    static void ClearCache(const QString& address);
    static void ClearAllCachedFiles();

private:
    using QObject::QObject;

    template <class Value>
    ImageAssetManager& Set(Value& field, Value value, const QString& line);
    void Trace(const QString& line) const;

    void Download();
    void SetProgress(int percent);
    void LoadFromFile();
    Routine Display(PictureFile file);
    void Fail(const QString& message);
    void End();
    bool MayDraw() const { return targetObj && targetObj->loader == this; }

    static inline QHash<QString, QPointer<ImageAssetManager>> underProcessAssets;

    bool enableLog = false;
    Seconds fadeTime = 1s;
    bool cached = true;
    QPointer<PictureItem> targetObj;
    QString url;
    QString loadingPlaceholder;
    QString errorPlaceholder;
    Action onStartAction;
    std::function<void(int)> onDownloadProgressChange;
    Action onDownloadedAction;
    Action OnLoadedAction;
    std::function<void(const QString&)> onErrorAction;
    Action onEndAction;
    QString uniqueHash;
    Event<> m_downloadEnded;
};
