#pragma once

#include "engine/Publication.h"
#include "ui/stage/Layer.h"
#include "ui/text/LocalizationManager.h"
#include "ui/theme/Appearance.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <array>
#include <future>
#include <memory>

// The app's one window: a portrait canvas, scaled to fit, with the layers on which views are stacked.
class Stage : public QObject {
    Q_OBJECT

public:
    static inline Stage* Instance = nullptr;

    static constexpr qreal CanvasWidth = 1080;
    static constexpr qreal ShortestCanvas = 1920;
    static constexpr qreal TallestCanvas = 2400;

    Stage();
    ~Stage() override;

    QQuickWindow& Window() { return m_window; }
    QQmlEngine& Engine() { return m_engine; }
    QQuickItem& Canvas() const { return *m_canvas; }
    QQuickItem& ItemOf(Layer layer) const { return *m_layers.at(static_cast<std::size_t>(layer)); }

    // Device pixels to a canvas unit.
    qreal PixelScale() const { return m_canvas->scale() * m_window.effectiveDevicePixelRatio(); }

    // Layers that are not shown neither draw nor take input.
    void SetLayersShown(Layer lowest, Layer highest, bool shown);

    // Without it only the first finger on the screen counts, so that two buttons cannot be pressed at once.
    void SetMultiTouchEnabled(bool enabled) { m_multiTouch = enabled; }

    // The QML file of this name in any of the app's modules, or an empty URL.
    QUrl FindView(const QString& name) const { return m_views.value(name); }

    // Compiles the views of these names on the engine's loader thread, so that showing them later takes only their
    // making. They stay compiled for as long as the stage lives. The sample that PrepareFonts lays out is compiled with
    // them.
    void Preload(const QStringList& names);

    // Each size and weight of a font costs the first text that uses it a few milliseconds. This lays out a sample of
    // every text style once, soon, so that a scene which is still some way off finds its fonts ready.
    void PrepareFonts();
    // For the scene that the sample was for, once it starts: a sample that is still being compiled then (on a busy
    // device) is given up, as laying it out would hold that scene's start for as long as its texts take.
    void StopPreparingFonts();

    // An item that fills its parent item, if it has one. The caller owns it. Throws when the file has errors.
    std::unique_ptr<QQuickItem> CreateItem(const QUrl& url, QQuickItem* parent, const QVariantMap& properties = {});
    static void Fill(QQuickItem& item, QQuickItem* parent);

    static bool IsBackKey(const QKeyEvent& key) { return key.key() == Qt::Key_Escape || key.key() == Qt::Key_Back; }

signals:
    void backPressed();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void FitCanvas();

    // First, so that the system's fonts are read on another thread while the rest is made, and last to go, so that
    // the stage waits for that thread.
    std::future<void> m_fontReading;
    // The same for the fallbacks of the language's font, which need the language.
    std::future<void> m_fallbackReading;

    // Before the engine, whose views read them to the last.
    Appearance m_appearance{false};
    LocalizationManager m_localization;
    QHash<QString, QUrl> m_views;
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::vector<std::unique_ptr<QQmlComponent>> m_preloaded;
    std::unique_ptr<QQmlComponent> m_specimen;
    QMetaObject::Connection m_specimenLayout;
    std::unique_ptr<QQuickItem> m_canvas;
    std::array<QQuickItem*, static_cast<std::size_t>(Layer::Embedded)> m_layers{};
    bool m_multiTouch = true;
    Publication<Stage> m_publication{Instance, this};
};
