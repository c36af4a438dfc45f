/*
 * Loads a picture into an item in steps that one short-lived object carries out. The setters store
 * their values, and start() checks them, then waits for a running download of the same name, uses
 * the file on disk, or downloads it. The three ways meet in LoadFromFile, which passes the file to
 * Display or turns to Fail, and both of these lead to End, where the loader gives itself up for
 * deletion. Setters belong before start(), which acts on their values at once.
 */
#include "shell/pictures/ImageAssetManager.h"

#include "engine/FrameLoop.h"
#include "engine/Log.h"
#include "platform/Http.h"
#include "shell/pictures/PictureCache.h"
#include "ui/stage/Stage.h"

namespace {

const QString LogPrefix = "[ImageAssetManager] ";
const QString RemovalFailed = "Error while removing cached file: ";

void RemoveFile(const QString& name)
{
    // Images already decoded from the file go as well, in every shape, or the item would still be
    // given them after the file is gone.
    PictureDecoder::Forget(PictureCache::Folder().PathOf(name));
    PictureCache::Remove(name);
}

// Gives the reason when the storage fails.
std::optional<QString> FailureOf(const std::function<void()>& step)
{
    // Only platform::Failure becomes a reason; any other exception passes through to the caller.
    try {
        step();
        return std::nullopt;
    } catch (const platform::Failure& failure) {
        return failure.what();
    }
}

void Clear(const QString& doneLine, const std::function<void()>& step)
{
    if (const auto reason = FailureOf(step))
        Log::Error(LogPrefix + RemovalFailed + *reason);
    else
        Log::Info(LogPrefix + doneLine);
}

void Run(const auto& action, const auto&... arguments)
{
    // An action that was never set is an empty std::function, and calling one throws.
    if (action)
        action(arguments...);
}

QString Word(bool flag)
{
    return flag ? "True" : "False";
}

} // namespace

ImageAssetManager& ImageAssetManager::get()
{
    // Each call makes a new loader, despite the name. One that is never started does not reach End
    // and stays until the stage destroys it.
    auto* loader = new ImageAssetManager(Stage::Instance);
    loader->setObjectName("ImageAssetManager");
    return *loader;
}

template <class Value>
ImageAssetManager& ImageAssetManager::Set(Value& field, Value value, const QString& line)
{
    // The field changes before the trace, so switching the log on is itself logged and switching
    // it off is silent. Setters called before the log is switched on leave no line.
    field = std::move(value);
    Trace(line);
    return *this;
}

ImageAssetManager& ImageAssetManager::load(const QString& address)
{
    return Set(url, address, "Url set : " + address);
}

ImageAssetManager& ImageAssetManager::into(PictureItem* image)
{
    // The braces keep this argument out of template deduction: Value comes from the field alone,
    // and the raw pointer becomes a QPointer.
    return Set(targetObj, {image}, "Target as UIImage set : " + (image ? image->objectName() : QString()));
}

ImageAssetManager& ImageAssetManager::setLoadingPlaceholder(const QString& file)
{
    return Set(loadingPlaceholder, file, "Loading placeholder has been set.");
}

ImageAssetManager& ImageAssetManager::setErrorPlaceholder(const QString& file)
{
    return Set(errorPlaceholder, file, "Error placeholder has been set.");
}

ImageAssetManager& ImageAssetManager::setCached(bool keepFile)
{
    return Set(cached, keepFile, "Cache enabled : " + Word(keepFile));
}

ImageAssetManager& ImageAssetManager::setFadeTime(Seconds span)
{
    return Set(fadeTime, span, "Fading time set : " + QString::number(span.count()));
}

ImageAssetManager& ImageAssetManager::setEnableLog(bool enable)
{
    return Set(enableLog, enable, "Logging enabled : " + Word(enable));
}

ImageAssetManager& ImageAssetManager::withStartAction(Action action)
{
    return Set(onStartAction, action, "On start action set : " + Word(bool(action)));
}

ImageAssetManager& ImageAssetManager::withDownloadProgressChangedAction(std::function<void(int)> action)
{
    return Set(onDownloadProgressChange, action, "On download progress changed action set : " + Word(bool(action)));
}

ImageAssetManager& ImageAssetManager::withDownloadedAction(Action action)
{
    return Set(onDownloadedAction, action, "On downloaded action set : " + Word(bool(action)));
}

ImageAssetManager& ImageAssetManager::withLoadedAction(Action action)
{
    return Set(OnLoadedAction, action, "On loaded action set : " + Word(bool(action)));
}

ImageAssetManager& ImageAssetManager::withErrorAction(std::function<void(const QString&)> action)
{
    return Set(onErrorAction, action, "On error action set : " + Word(bool(action)));
}

ImageAssetManager& ImageAssetManager::withEndAction(Action action)
{
    return Set(onEndAction, action, "On end action set : " + Word(bool(action)));
}

void ImageAssetManager::start()
{
    // The item is claimed before the checks. From here an older loader fails MayDraw, and the
    // error placeholder of this one can be drawn even when a check below turns it away.
    if (targetObj)
        targetObj->loader = this;

    const QUrl address(url.trimmed());
    if (url.isEmpty())
        return Fail("Url has not been set. Use 'load' funtion to set image url.");
    // An address without a scheme, such as "pictures/a.png", is relative and ends here. So does
    // one of blanks only, which passes the test for emptiness but trims to an invalid QUrl.
    if (!address.isValid() || address.isRelative())
        return Fail("Url is not correct.");
    if (!targetObj)
        return Fail("Target has not been set. Use 'into' function to set target component.");
    // The encoded form is what gets hashed and requested, so spellings that encode alike share one
    // file and one download.
    url = address.toString(QUrl::FullyEncoded);

    Trace("Start Working.");
    if (!loadingPlaceholder.isEmpty())
        targetObj->Show({.path = loadingPlaceholder});
    Run(onStartAction);

    // Set only once the checks have passed, so an empty hash tells End that there is no file to
    // remove.
    uniqueHash = PictureCache::NameOf(url);
    // A loader that joins sends no request and reports no progress until LoadFromFile gives 100.
    // The QPointer reads as null if the downloading loader has been destroyed, and this one then
    // goes its own way.
    if (const auto downloader = underProcessAssets.value(uniqueHash))
        downloader->m_downloadEnded.Subscribe(this, &ImageAssetManager::LoadFromFile);
    else if (PictureCache::IsWhole(uniqueHash))
        LoadFromFile();
    else
        Download();
}

void ImageAssetManager::ClearCache(const QString& address)
{
    Clear("Cached file has been cleared: " + address, [&] { RemoveFile(PictureCache::NameOf(address)); });
}

void ImageAssetManager::ClearAllCachedFiles()
{
    // Forget matches by the start of the path, so the folder's own path covers all the pictures in
    // it.
    PictureDecoder::Forget(PictureCache::Folder().Path());
    Clear("All ImageAssetManager cached files has been cleared.", [] { PictureCache::Folder().Wipe(); });
}

void ImageAssetManager::Trace(const QString& line) const
{
    if (enableLog)
        Log::Info(LogPrefix + line);
}

void ImageAssetManager::Download()
{
    Trace("Download started.");
    // Registered before the request goes out, so that loaders started meanwhile join this one.
    underProcessAssets.insert(uniqueHash, this);
    const auto finish = [this](const platform::HttpResponse& response) {
        // A failed response stores nothing and a failed store is only logged. Neither stops here:
        // LoadFromFile finds no whole file and reports the error, for this loader and for those
        // that waited.
        if (response.Succeeded()) {
            PictureDecoder::Forget(PictureCache::Folder().PathOf(uniqueHash));
            if (const auto reason = FailureOf([&] { PictureCache::Store(uniqueHash, response.body); }))
                Log::Error(LogPrefix + "Error : " + *reason);
        }
        // First, because an action that asks for the picture again would otherwise wait for a download that is over.
        underProcessAssets.remove(uniqueHash);
        // Wakes the loaders that joined; each reads the file for itself, with its own settings and
        // actions.
        m_downloadEnded.Raise();
        LoadFromFile();
    };
    // The fraction is cut, not rounded: 0.375 is reported as 37.
    platform::Http::Instance->Get(QUrl(url), this, finish, [this](double part) { SetProgress(int(part * 100)); });
}

void ImageAssetManager::SetProgress(int percent)
{
    Run(onDownloadProgressChange, percent);
    Trace(QString("Downloading progress : %1%").arg(percent));
}

void ImageAssetManager::LoadFromFile()
{
    // Runs on all three ways, so also for a picture that was on disk already and after a download
    // that failed.
    Run(onDownloadedAction);
    SetProgress(100);

    PictureFile file;
    if (PictureCache::IsWhole(uniqueHash)) {
        // An item decodes again whenever its size changes, by when a file that is not kept has gone.
        if (cached)
            file.path = PictureCache::Folder().PathOf(uniqueHash);
        else
            FailureOf([&] { file.content = PictureCache::Folder().Read(uniqueHash).value_or(""); });
    }
    // Null when the file is not whole, could not be read, or is empty.
    if (file.IsNull())
        Fail("Loading image file has been failed.");
    else
        StartRoutine(this, Display(file));
}

// The file is taken by value because the routine is suspended below, when a caller's temporary
// would be gone.
Routine ImageAssetManager::Display(PictureFile file)
{
    Trace("Start loading image.");
    if (MayDraw())
        targetObj->Show(file);
    // The fade climbs back to the opacity that the item had: at 0.8 with a fade of 1 s, it stands
    // at 0.2 after 0.25 s.
    const qreal opacity = targetObj ? targetObj->opacity() : 0;
    const bool fades = MayDraw() && fadeTime > 0s;
    if (fades)
        targetObj->setOpacity(0);

    // The fade must not run out before there is a picture to see. The wait also ends when the item
    // is destroyed or claimed by a newer loader.
    co_await WaitWhile([this] { return MayDraw() && targetObj->IsDecoding(); });
    for (Seconds passed{}; fades && targetObj;) {
        passed += co_await NextFrame();
        // When a newer loader has claimed the item, the part jumps to 1: the opacity is restored
        // in this step and the loop ends, rather than leaving the item half faded.
        const double part = MayDraw() ? std::min(passed / fadeTime, 1.0) : 1.0;
        if (targetObj)
            targetObj->setOpacity(opacity * part);
        if (part == 1)
            break;
    }

    // Runs even if the item has gone or been claimed, and also after the error placeholder has
    // been shown.
    Run(OnLoadedAction);
    Trace("Image has been loaded.");
    End();
}

void ImageAssetManager::Fail(const QString& message)
{
    if (enableLog)
        Log::Error(LogPrefix + "Error : " + message);
    // The error action comes first, then the placeholder if there is one. Display finishes through
    // End, so the end action follows in both cases.
    Run(onErrorAction, message);
    if (errorPlaceholder.isEmpty())
        End();
    else
        StartRoutine(this, Display({.path = errorPlaceholder}));
}

void ImageAssetManager::End()
{
    Trace("Operation has been finished.");
    // The item can do without the file, since LoadFromFile gave it the content itself when the
    // picture is not kept.
    if (!cached && !uniqueHash.isEmpty()) {
        if (const auto reason = FailureOf([this] { RemoveFile(uniqueHash); }))
            Trace(RemovalFailed + *reason);
    }
    Run(onEndAction);
    // Deletion is put off because End is called from the loader's own methods and routine, which
    // are still on their way back.
    FrameLoop::Instance->DeleteAfterFrame(this);
}
