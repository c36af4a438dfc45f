#pragma once

#include "ui/text/Texts.h"

#include <functional>

// A text that is written out each time it is read, so that what holds it can follow a language switch: a key with the
// values for its '#' marks, a text joined from several keys, or one that reads the same in every language, such as a
// player's name or message. A text that Texts has already written cannot become one, since it would keep its language.
class LocalText {
public:
    LocalText() = default;
    // Writes the text with Texts::Get.
    static LocalText Key(QString key, QVariantList values = {})
    {
        return LocalText([key = std::move(key), values = std::move(values)] { return Texts::Get(key, values); });
    }
    static LocalText Plain(QString text)
    {
        return LocalText([text = std::move(text)] { return text; });
    }
    // Calls `write` for each reading. It should call Texts without a language.
    explicit LocalText(std::function<QString()> write)
        : m_write(std::move(write))
    {
    }

    QString Text() const { return m_write ? m_write() : QString(); }

private:
    std::function<QString()> m_write;
};
