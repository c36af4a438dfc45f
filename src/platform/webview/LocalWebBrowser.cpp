#include "platform/webview/LocalWebBrowser.h"

#include "engine/DelayedCall.h"
#include "engine/PendingWork.h"
#include "platform/MutedWarnings.h"
#include "platform/webview/LocalWebPage.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QThreadPool>
#include <QUuid>

#include <unistd.h>

namespace platform {
namespace {

const QString CacheFolder = "cache";

// The code of an error that arose before the browser was asked, as a web view's.
constexpr int RefusedCode = -1;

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

// Linking the browser's libraries into the process takes a good part of its start, and needs no main thread. They
// stay loaded; when they cannot be, the import says why.
void LoadLibraries()
{
    QLibrary("Qt6WebEngineQuick", 6).load();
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

// Shared with the thread that loads the libraries, which only holds it. The browser lets go of it when it is deleted.
struct LocalWebBrowser::Starting {
    LocalWebBrowser* browser;
};

LocalWebBrowser::LocalWebBrowser(Folder folder)
    : m_folder(std::move(folder))
{
}

LocalWebBrowser::~LocalWebBrowser()
{
    if (m_starting)
        m_starting->browser = nullptr;
}

std::unique_ptr<WebPage> LocalWebBrowser::Open(const QString& url, WebPage::Listener& listener)
{
    auto page = std::make_unique<LocalWebPage>(listener);
    if (m_runtime) {
        CreateItem(*page, url);
    } else {
        m_waiting.push_back({page.get(), url});
        StartSoon();
    }
    return page;
}

void LocalWebBrowser::StartSoon()
{
    if (m_starting)
        return;
    PrepareEnvironment();
    m_starting = std::make_shared<Starting>(this);
    QThreadPool::globalInstance()->start([starting = m_starting, application = qApp, work = PendingWork()] {
        LoadLibraries();
        QMetaObject::invokeMethod(application, [starting, work] {
            if (LocalWebBrowser* browser = starting->browser)
                CallNextFrame(&browser->m_owner, [browser] { browser->Start(); });
        });
    });
}

void LocalWebBrowser::Start()
{
    m_starting.reset();
    const auto waiting = std::exchange(m_waiting, {});
    QString refusal;
    try {
        // The import warns about its own types, and the browser about drawing without a graphics card.
        const MutedWarnings muted;
        auto runtime = std::make_unique<Runtime>();
        runtime->profile = runtime->Create("BrowserProfile", {{"cachePath", m_folder.PathOf(CacheFolder)},
                                                              {"persistentStoragePath", m_folder.PathOf("storage")}});
        m_runtime = std::move(runtime);
    } catch (const Failure& failure) {
        refusal = failure.what();
    }

    // A listener may drop any page, and open others. Without a browser, those try again.
    for (const auto& [page, url] : waiting) {
        try {
            if (!m_runtime)
                throw Failure(refusal);
            if (page)
                CreateItem(*page, url);
        } catch (const Failure& failure) {
            if (page)
                page->Failed(RefusedCode, failure.what());
        }
    }
}

void LocalWebBrowser::CreateItem(LocalWebPage& page, const QString& url)
{
    auto item = m_runtime->Create("BrowserPage", {{"profile", QVariant::fromValue(m_runtime->profile.get())},
                                                  {"address", QUrl(url)},
                                                  {"messageMark", QUuid::createUuid().toString()}});
    item->setParent(&m_runtime->items);
    page.Attach(*qobject_cast<QQuickItem*>(item.release()));
}

void LocalWebBrowser::ClearCache()
{
    if (m_runtime)
        QMetaObject::invokeMethod(m_runtime->profile.get(), "clearHttpCache");
    else
        m_folder.Subfolder(CacheFolder).Wipe();
}

} // namespace platform
