#pragma once

#include <QSslConfiguration>
#include <QSslKey>
#include <QTemporaryDir>

#include <cstdlib>

// A fresh self-signed certificate for one name, hub.test unless told otherwise. It is all in this header so that only
// the tests of TLS need to link Qt's network module.
class TestCertificate {
public:
    explicit TestCertificate(const QString& name = "hub.test")
    {
        // Not through QProcess, whose way of forking ThreadSanitizer does not survive.
        const QString command = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 "
                                "-subj /CN=%1 -addext subjectAltName=DNS:%1 -keyout '%2' -out '%3'";
        QFile key(m_folder.filePath("key.pem"));
        if (std::system(qPrintable(command.arg(name, key.fileName(), Path()))) != 0 || !key.open(QIODevice::ReadOnly))
            throw std::runtime_error("openssl made no certificate");

        m_server.setPrivateKey(QSslKey(&key, QSsl::Ec));
        m_server.setLocalCertificateChain(QSslCertificate::fromPath(Path()));
        m_server.setPeerVerifyMode(QSslSocket::VerifyNone);
    }

    // The file for a client to trust.
    QString Path() const { return m_folder.filePath("certificate.pem"); }
    const QSslConfiguration& ForServer() const { return m_server; }

private:
    QTemporaryDir m_folder;
    QSslConfiguration m_server;
};
