/*
 * Puts single pieces of QML on a bare stage: source text becomes a file in a temporary folder, and
 * the item loaded from it goes into the scene layer.
 */
#include "appdriver/KitDriver.h"

#include "platform/LocalPlatform.h"
#include "ui/stage/Stage.h"

#include <QDir>
#include <QFile>

KitDriver::KitDriver(TestEngine& engine)
    : StageDriver(engine)
    , m_platform(std::make_unique<platform::LocalPlatform>(m_folder.filePath("profile")))
{
    Restart();
}

KitDriver::~KitDriver() = default;

QQuickItem& KitDriver::Show(const QUrl& file)
{
    m_item = m_stage->CreateItem(file, &m_stage->ItemOf(Layer::Scene));
    return *m_item;
}

QQuickItem& KitDriver::Show(const QByteArray& source)
{
    // The QML engine remembers what each folder held, so every piece gets its own.
    const QDir folder(m_folder.filePath(QString::number(++m_sourceCount)));
    folder.mkpath(".");
    QFile file(folder.filePath("Piece.qml"));
    file.open(QIODevice::WriteOnly);
    file.write("import QtQuick; import QtQuick.Layouts; import Pimora.Ui\n" + source);
    file.close();
    return Show(QUrl::fromLocalFile(file.fileName()));
}

void KitDriver::Restart()
{
    // The item goes before the stage it lies on, and the old stage before the new one is made.
    // Attach comes last, since it prepares the new stage's window.
    m_item.reset();
    m_stage.reset();
    m_stage = std::make_unique<Stage>();
    Attach();
}
