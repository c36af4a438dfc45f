// The baseline: an empty Qt Quick window of the app's size, linked with the app's Qt libraries.

#include "Watch.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick; Window { width: 432; height: 888; visible: true }");

    bench::WatchFirstFrame(*qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst()), [] {
        bench::ReportResidentMemory();
        bench::Finish();
    });
    return QGuiApplication::exec();
}
