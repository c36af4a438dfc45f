#include "standin/StandIn.h"
#include "standin/families/Families.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace standin {
namespace {

WebReply ReadAsset(const WebRequest& request)
{
    static const QHash<QString, QByteArray> contentTypes{
        {"css", "text/css"},      {"html", "text/html; charset=utf-8"}, {"js", "text/javascript"}, {"png", "image/png"},
        {"svg", "image/svg+xml"},
    };

    // The request path keeps its "/assets" prefix, so "/assets/pages/page-test.html" reads
    // ":/standin/assets/pages/page-test.html".
    QFile file(":/standin" + request.path);
    // isFile is false for a folder, so a folder answers 404 just as a missing file does.
    if (request.path.contains("..") || !QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return {.status = 404};
    return {.body = file.readAll(),
            .contentType = contentTypes.value(QFileInfo(file).suffix(), "application/octet-stream")};
}

} // namespace

void ServeAssets(StandIn& standIn)
{
    standIn.web.On("/assets", ReadAsset);
    // The page test scene makes up an address below this, on the host that the settings name.
    standIn.web.On("/test/v5", [](const WebRequest&) { return ReadAsset({.path = "/assets/pages/page-test.html"}); });
    standIn.settings["PageTestHost"] = QUrl(standIn.web.Url()).authority();
}

} // namespace standin
