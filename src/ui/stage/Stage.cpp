#include "ui/stage/Stage.h"

#include "platform/Preferences.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QQmlProperty>
#include <QScreen>
#include <QTextLayout>

#include <stdexcept>

namespace {

QHash<QString, QUrl> IndexViews()
{
    QHash<QString, QUrl> views;
    for (QDirIterator files(":/Pimora", {"*View.qml"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QFileInfo file = files.nextFileInfo();
        views.insert(file.baseName(), QUrl("qrc" + file.filePath()));
    }
    return views;
}

// The fonts that fill in for what a family lacks are listed by fontconfig once for each script, and kept for every
// thread. Listing them here for the Latin and the Persian script spares the loading scene's first texts
// some milliseconds of the main thread.
void ReadFallbacks(const QString& family)
{
    QTextLayout layout("Aa 0123456789 پیمورا ۰۱۲۳۴۵۶۷۸۹", QFont(family));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
}

// Laid out once, never shown: see PrepareFonts.
const QString SpecimenView = "TypeSpecimenView";

QSize PhoneShape(const QScreen& screen)
{
    constexpr QSize Phone(432, 888);
    return Phone.scaled(Phone.boundedTo(screen.availableSize() * 0.92), Qt::KeepAspectRatio);
}

} // namespace

Stage::Stage()
    // Reading the system's fonts takes some milliseconds, which the engine's and the window's start can hide. The
    // font database is shared and locked, so the first text waits for it only if it is not read yet.
    : m_fontReading(std::async(std::launch::async, [] { QFontDatabase::families(); }))
    , m_localization(*platform::Preferences::Instance)
    , m_views(IndexViews())
{
    // Once the language has chained its fonts.
    m_fallbackReading
        = std::async(std::launch::async, [family = LocalizationManager::FontFamily()] { ReadFallbacks(family); });
    m_engine.addImportPath("qrc:/");
    m_canvas = CreateItem(FindView("StageView"), nullptr);
    m_canvas->setParentItem(m_window.contentItem());
    for (QQuickItem*& layer : m_layers) {
        layer = new QQuickItem(m_canvas.get());
        layer->setWidth(CanvasWidth);
    }

    m_window.setTitle("Pimora");
    m_window.setColor(Qt::black);
    m_window.setMinimumSize({216, 384});
    m_window.resize(PhoneShape(*m_window.screen()));
    m_window.installEventFilter(this);
    connect(&m_window, &QWindow::widthChanged, this, &Stage::FitCanvas);
    connect(&m_window, &QWindow::heightChanged, this, &Stage::FitCanvas);
    connect(&m_window, &QWindow::screenChanged, this, &Stage::FitCanvas);
    FitCanvas();
}

Stage::~Stage()
{
    m_window.disconnect(this);
    m_window.removeEventFilter(this);
}

void Stage::SetLayersShown(Layer lowest, Layer highest, bool shown)
{
    for (auto layer = static_cast<std::size_t>(lowest); layer <= static_cast<std::size_t>(highest); ++layer)
        m_layers.at(layer)->setVisible(shown);
}

void Stage::Preload(const QStringList& names)
{
    // The type specimen comes along, so that it is ready when the fonts are prepared.
    for (const QString& name : names + QStringList{SpecimenView}) {
        const QUrl url = FindView(name);
        if (url.isValid() && std::ranges::none_of(m_preloaded, [&](const auto& view) { return view->url() == url; }))
            m_preloaded.push_back(std::make_unique<QQmlComponent>(&m_engine, url, QQmlComponent::Asynchronous));
    }
}

// Fonts are kept for each thread, so this takes the main thread, but only one frame's share of it.
void Stage::PrepareFonts()
{
    if (m_specimen)
        return;
    m_specimen = std::make_unique<QQmlComponent>(&m_engine, FindView(SpecimenView), QQmlComponent::Asynchronous);
    const auto layOut = [this] {
        const std::unique_ptr<QObject> specimen(m_specimen->isError() ? nullptr : m_specimen->create());
        if (!specimen)
            qWarning("%s", qUtf8Printable(m_specimen->errorString()));
    };
    if (m_specimen->isLoading())
        m_specimenLayout
            = connect(m_specimen.get(), &QQmlComponent::statusChanged, this, layOut, Qt::SingleShotConnection);
    else
        layOut();
}

void Stage::StopPreparingFonts()
{
    disconnect(m_specimenLayout);
}

std::unique_ptr<QQuickItem> Stage::CreateItem(const QUrl& url, QQuickItem* parent, const QVariantMap& properties)
{
    QQmlComponent component(&m_engine, url);
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.beginCreate(m_engine.rootContext())));
    if (item) {
        // Placed before its bindings first run, so that it is laid out once.
        component.setInitialProperties(item.get(), properties);
        Fill(*item, parent);
        component.completeCreate();
    }
    if (!item || component.isError()) {
        qWarning("%s", qUtf8Printable(component.errorString()));
        throw std::runtime_error("Cannot load the view " + url.toString().toStdString());
    }
    return item;
}

void Stage::Fill(QQuickItem& item, QQuickItem* parent)
{
    QQmlProperty fill(&item, "anchors.fill");
    fill.reset();
    item.setParentItem(parent);
    if (parent)
        fill.write(QVariant::fromValue(parent));
}

bool Stage::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Expose)
        m_appearance.SetOnScreen(m_window.isExposed());

    // Qt turns the first finger of a touch that nobody accepts into the mouse.
    if (!m_multiTouch && dynamic_cast<QTouchEvent*>(event)) {
        event->ignore();
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;

    const auto& key = static_cast<const QKeyEvent&>(*event);
    const bool isBack = IsBackKey(key);
    if (isBack && !key.isAutoRepeat())
        emit backPressed();
    return isBack;
}

void Stage::FitCanvas()
{
    const QSizeF window = m_window.size();
    if (window.isEmpty())
        return;

    const qreal height = std::clamp(CanvasWidth * window.height() / window.width(), ShortestCanvas, TallestCanvas);
    const qreal scale = std::min(window.width() / CanvasWidth, window.height() / height);
    m_canvas->setSize({CanvasWidth, height});
    m_canvas->setScale(scale);
    m_canvas->setPosition({(window.width() - CanvasWidth * scale) / 2, (window.height() - height * scale) / 2});
    for (QQuickItem* layer : m_layers)
        layer->setHeight(height);
    m_appearance.SetPixelScale(PixelScale(), m_window.screen() ? m_window.screen()->devicePixelRatio() : 1);
}
