/*
 * Lets the player choose a picture file and hands it on as a finished profile photo. PickPicture
 * runs the chooser, which is either the one given to the constructor or the file dialog made from
 * QML. A chosen path goes to a pool thread for reading and scaling, and the result returns to the
 * main thread, where the callback runs if its owner still lives. The dialog's two outcomes both
 * end in FinishChoosing.
 */
#include "people/profile/edit/LocalGallery.h"

#include "engine/Log.h"
#include "engine/PendingWork.h"
#include "people/profile/UI_RegisterLoginPanel.h"
#include "ui/stage/Stage.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageReader>
#include <QQmlComponent>
#include <QStandardPaths>
#include <QThreadPool>

namespace {

// Reads the file as its own orientation shows it, so that a photo taken upright stays upright.
QImage ReadPicture(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.read();
}

} // namespace

LocalGallery::LocalGallery(Chooser chooser)
    : m_chooser(std::move(chooser))
{
    if (!m_chooser)
        m_chooser = [this](std::function<void(const QString&)> chosen) { OpenFileChooser(std::move(chosen)); };
}

void LocalGallery::PickPicture(Owner owner, std::function<void(const QByteArray& photo)> picked)
{
    m_chooser([owner, picked = std::move(picked)](const QString& path) {
        if (path.isEmpty() || !owner)
            return;
        QThreadPool::globalInstance()->start([owner, picked, path, work = PendingWork()] {
            // The photo is made while this lambda is being built, so still on the pool thread;
            // only the body is queued to the main thread, where qApp lives. The owner is tested
            // there again, as it may have gone in the meantime. Both lambdas hold work, which
            // therefore lasts until the body is done.
            QMetaObject::invokeMethod(qApp,
                                      [owner, picked, work, photo = UI_RegisterLoginPanel::Photo(ReadPicture(path))] {
                                          if (photo.isEmpty())
                                              Log::Warning("The chosen file holds no picture");
                                          else if (owner)
                                              picked(photo);
                                      });
        });
    });
}

void LocalGallery::OpenFileChooser(std::function<void(const QString& path)> chosen)
{
    // One chooser at a time: a second tap leaves the open one to answer.
    if (m_fileChooser || !Stage::Instance)
        return;
    QQmlComponent component(&Stage::Instance->Engine(), Stage::Instance->FindView("LocalGalleryView"));
    QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!QDir(pictures).exists())
        pictures = QDir::homePath();
    QObject* dialog = component.isReady() ? component.createWithInitialProperties(
                          {{"parentWindow", QVariant::fromValue<QWindow*>(&Stage::Instance->Window())},
                           {"currentFolder", QUrl::fromLocalFile(pictures)}})
                                          : nullptr;
    if (!dialog) {
        Log::Warning("The file chooser cannot be shown: " + component.errorString());
        return;
    }
    dialog->setParent(this);
    m_fileChooser = dialog;
    m_chosen = std::move(chosen);
    // The dialog is known here only as a QObject, so its signals and its open method are reached
    // by name. The slots must keep their names and stay declared as slots.
    connect(dialog, SIGNAL(accepted()), this, SLOT(OnFileChosen()));
    connect(dialog, SIGNAL(rejected()), this, SLOT(OnFileChooserClosed()));
    QMetaObject::invokeMethod(dialog, "open");
}

void LocalGallery::OnFileChosen()
{
    // A URL that is no local file gives an empty path, which counts as no choice.
    FinishChoosing(m_fileChooser->property("selectedFile").toUrl().toLocalFile());
}

void LocalGallery::OnFileChooserClosed()
{
    FinishChoosing({});
}

void LocalGallery::FinishChoosing(const QString& path)
{
    // Both members are emptied before the callback runs, so the callback may open a new chooser.
    // The dialog is deleted later because this runs inside one of its own signals.
    if (QObject* dialog = std::exchange(m_fileChooser, nullptr)) {
        dialog->disconnect(this);
        dialog->deleteLater();
    }
    if (const auto chosen = std::exchange(m_chosen, {}))
        chosen(path);
}
