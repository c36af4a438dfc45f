#include "platform/webview/LocalWebBrowser.h"

#include "platform/MutedWarnings.h"
#include "platform/webview/LocalWebPage.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QUuid>

#include <unistd.h>

namespace platform {
namespace {

const QString CacheFolder = "cache";

void PrepareEnvironment()
{
    // The browser refuses to start its sandbox as root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

    // A game loads while it is hidden, and should not be slowed for that.
    const QByteArray flag = "--disable-background-timer-throttling";
    if (const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"); !flags.contains(flag))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + ' ' + flag).trimmed());
}

} // namespace

struct LocalWebBrowser::Runtime {
    std::unique_ptr<QObject> Create(const QString& type, const QVariantMap& properties)
    {
        QQmlComponent component(&engine, QUrl("qrc:/platform/webview/" + type + ".qml"));
        std::unique_ptr<QObject> object(component.isReady() ? component.createWithInitialProperties(properties)
                                                            : nullptr);
        if (!object)
            throw Failure("The browser cannot start: " + component.errorString());
        return object;
    }

    QQmlEngine engine;
    std::unique_ptr<QObject> profile;
    // A dropped page's item is deleted later, but has to go before the profile.
    QObject items;
};

LocalWebBrowser::LocalWebBrowser(Folder folder)
    : m_folder(std::move(folder))
{
}

LocalWebBrowser::~LocalWebBrowser() = default;

std::unique_ptr<WebPage> LocalWebBrowser::Open(const QString& url, WebPage::Listener& listener)
{
    if (!m_runtime) {
        PrepareEnvironment();
        // The import warns about its own types, and the browser about drawing without a graphics card.
        const MutedWarnings muted;
        auto runtime = std::make_unique<Runtime>();
        runtime->profile = runtime->Create("BrowserProfile", {{"cachePath", m_folder.PathOf(CacheFolder)},
                                                              {"persistentStoragePath", m_folder.PathOf("storage")}});
        m_runtime = std::move(runtime);
    }

    auto item = m_runtime->Create("BrowserPage", {{"profile", QVariant::fromValue(m_runtime->profile.get())},
                                                  {"address", QUrl(url)},
                                                  {"messageMark", QUuid::createUuid().toString()}});
    item->setParent(&m_runtime->items);
    return std::make_unique<LocalWebPage>(*qobject_cast<QQuickItem*>(item.release()), listener);
}

void LocalWebBrowser::ClearCache()
{
    if (m_runtime)
        QMetaObject::invokeMethod(m_runtime->profile.get(), "clearHttpCache");
    else
        m_folder.Subfolder(CacheFolder).Wipe();
}

} // namespace platform
