/*
 * Gives picture tests a stage without the rest of the app, a content server with pictures of one
 * colour, and ways to read back pixels, requests and cached files. Tests serve pictures first,
 * then show QML and compare colours.
 */
#pragma once

#include "appdriver/KitDriver.h"
#include "platform/DataFolder.h"
#include "shell/pictures/PictureItem.h"
#include "standin/StandIn.h"
#include "transport/session/NetworkManager.h"

#include <QBuffer>
#include <QDir>
#include <QQuickWindow>
#include <gmock/gmock.h>

// An empty stage, the stand-in's configuration, and a content server that also has pictures of one colour each.
struct PictureFixture : testing::Test {
    PictureFixture()
    {
        // Requests that a test holds back count as allowed work, so Settle can return while they
        // wait.
        engine.AllowPendingWork(&standIn, [this] { return standIn.web.HeldCount(); });
        NetworkManager::Configs.Edit().Configs = standIn.configs;
        Serve("/assets/red.png", Qt::red);
        Serve("/assets/blue.png", Qt::blue);
    }
    // The configuration is shared by the whole process and would otherwise carry over into the
    // next test.
    ~PictureFixture() override { NetworkManager::Configs = nullptr; }

    void Serve(const QString& path, const QColor& color, QSize size = {40, 40})
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        QBuffer png;
        image.save(&png, "png");
        // The reply keeps its own copy of the bytes, because the buffer ends with this call.
        // Serving a path again replaces its picture.
        standIn.web.On(path, [body = png.data()](const auto&) { return standin::WebReply{.body = body}; });
    }

    QQuickItem& Show(const QByteArray& source)
    {
        QQuickItem& root = stage.Show("import Pimora.Shell\nItem {\n" + source + "\n}");
        engine.Settle();
        return root;
    }

    // Throws std::bad_cast if the named item is of another type.
    PictureItem& Item(const QString& name) { return dynamic_cast<PictureItem&>(*stage.Find(name)); }

    // What the window shows at a point of an item, whose sides count as 1.
    QColor ColorOf(const QString& name, QPointF at = {0.5, 0.5})
    {
        engine.Settle();
        const QImage window = stage.Picture();
        const QQuickItem& item = *stage.Find(name);
        const QPointF point = item.mapToScene({item.width() * at.x(), item.height() * at.y()});
        // The grabbed image may have more pixels than the window has units: at twice the width,
        // point 150 is read at pixel 300.
        return window.pixelColor((point * window.width() / item.window()->width()).toPoint());
    }

    QStringList Gets() const
    {
        QStringList paths;
        for (const standin::WebRequest& request : standIn.web.Received())
            paths << request.path;
        return paths;
    }

    static QStringList CachedFiles()
    {
        return QDir(platform::DataFolder::Instance->PathOf("ImageAssetManager")).entryList(QDir::Files);
    }

    // Declared first because the stage takes it by reference; it is also destroyed last.
    TestEngine engine;
    standin::StandIn standIn;
    KitDriver stage{engine};
};
