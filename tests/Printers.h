#pragma once

// How a failed expectation shows Qt's texts and bytes. Every test gets this through its precompiled header.

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << (text.isNull() ? "null" : '"' + text.toStdString() + '"');
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << (bytes.isNull() ? "null" : testing::PrintToString(bytes.toStdString()));
}
