#pragma once

#include "engine/SceneObject.h"
#include "people/Ports.h"

#include <QPointer>

// A desktop's gallery: a chooser of picture files, which opens in the pictures folder. The chosen file is read and
// made a profile photo off the main thread.
class LocalGallery : public SceneObject, public peopleports::Gallery {
    Q_OBJECT

public:
    // Asks the player for a file and calls back with its path, or with an empty path when the player chose none.
    using Chooser = std::function<void(std::function<void(const QString& path)>)>;

    // Chooses with the file chooser, unless a test scripts the choice.
    explicit LocalGallery(Chooser chooser = {});

    void PickPicture(Owner owner, std::function<void(const QByteArray& photo)> picked) override;

private slots:
    void OnFileChosen();
    void OnFileChooserClosed();

private:
    void OpenFileChooser(std::function<void(const QString& path)> chosen);
    void FinishChoosing(const QString& path);

    Chooser m_chooser;
    QPointer<QObject> m_fileChooser;
    std::function<void(const QString& path)> m_chosen;
};
