#include <QGuiApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    // Qt's own dispatcher says truthfully whether it had anything to do, which is how tests know that all is quiet.
    qputenv("QT_NO_GLIB", "1");

    testing::InitGoogleMock(&argc, argv);
    QGuiApplication::setAttribute(Qt::AA_ShareOpenGLContexts); // as in the app, for the browser
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
