#include "Screens.h"

#include "ui/stage/Stage.h"
#include "ui/text/LocalizationManager.h"
#include "ui/theme/Appearance.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QQuickItem>
#include <QStyleHints>
#include <gtest/gtest.h>

namespace {

struct Look {
    const char* suffix;
    int language;
    bool dark;
};

constexpr Look Looks[] = {
    {"-fa-light", LocalizationManager::Persian, false},
    {"-en-light", LocalizationManager::English, false},
    {"-fa-dark", LocalizationManager::Persian, true},
    {"-en-dark", LocalizationManager::English, true},
};

void Apply(const Look& look)
{
    LocalizationManager::ChangeLanguage(look.language);
    Appearance::Instance->SetDark(look.dark);
}

void Keep(const QImage& picture, const QString& name)
{
    if (const QString folder = qEnvironmentVariable("PIMORA_SCREENS_DIR"); !folder.isEmpty()) {
        // The folder starts empty, and two screens of one name would leave whichever was drawn last.
        const QString path = folder + '/' + name + ".png";
        EXPECT_FALSE(QFile::exists(path)) << "Another screen is drawn as " << name.toStdString();
        EXPECT_TRUE(picture.save(path));
    }
}

// Any text format but the plain one reads tags in what a text is given, which may be a nickname or a server's news.
// Only a text that says that it escapes what it is given may have another.
void ExpectOnlyPlainText(const QString& name)
{
    QList<QQuickItem*> items{Stage::Instance->Window().contentItem()};
    for (qsizetype next = 0; next < items.size(); ++next) {
        const QQuickItem& item = *items[next];
        items << item.childItems();
        if (!item.inherits("QQuickText") && !item.inherits("QQuickTextEdit"))
            continue;
        const int format = item.property("textFormat").toInt();
        EXPECT_TRUE(format == Qt::PlainText || item.property("escapesMarkup").toBool())
            << qPrintable(name) << ": the text \"" << qPrintable(item.property("text").toString())
            << "\" has the format " << format;
    }
}

QImage SideBySide(const QList<QImage>& pictures)
{
    const QSize size = pictures.first().size();
    QImage strip(size.width() * int(pictures.size()), size.height(), QImage::Format_RGB32);
    QPainter painter(&strip);
    for (int index = 0; index < pictures.size(); ++index)
        painter.drawImage(index * size.width(), 0, pictures[index]);
    return strip;
}

} // namespace

void DrawScreens(StageDriver& stage, const QString& name)
{
    ExpectOnlyPlainText(name);
    // A text cursor blinks on a timer of real time, so a picture would catch it on or off as the machine's load has
    // it: here it does not blink, and shows wherever a field has the focus.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    const Look former{"", LocalizationManager::CurrentLanguageIndex(), Appearance::Instance->IsDark()};
    // The software backend does not smooth the corners that it scales, so draw at full size and scale the picture.
    QQuickWindow& window = Stage::Instance->Window();
    const QSize size = window.size();
    window.resize(Stage::Instance->Canvas().size().toSize());

    QList<QImage> pictures;
    for (const Look& look : Looks) {
        Apply(look);
        const QImage picture = stage.Picture().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_FALSE(pictures.contains(picture)) << qPrintable(name) << look.suffix << " repeats another look";
        pictures << picture;
        Keep(picture, name + look.suffix);
    }
    Keep(SideBySide(pictures), name);
    Apply(former);
    window.resize(size);
}
