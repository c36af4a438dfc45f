/*
 * Forwards each call to Texts with a language index that is read through script, which makes the
 * calling binding depend on languageIndex. LocalizationManager's signal is passed on as this
 * object's own, so a switch runs those bindings again.
 */
#include "ui/text/BoundTexts.h"

#include "ui/text/Texts.h"

BoundTexts::BoundTexts(QJSEngine& engine)
    : m_readLanguage(engine.evaluate("texts => texts.languageIndex"))
{
    connect(LocalizationManager::Instance, &LocalizationManager::languageIndexChanged, this,
            &BoundTexts::languageIndexChanged);
}

int BoundTexts::LanguageIndex() const
{
    return LocalizationManager::CurrentLanguageIndex();
}

QString BoundTexts::Get(const QString& key, const QVariantList& values)
{
    return Texts::Get(key, values, FollowLanguage());
}

QString BoundTexts::Number(double value)
{
    // Script numbers are doubles: 2.5 is written as 3, and NaN or infinity as 0.
    return Texts::Number(qIsFinite(value) ? qRound64(value) : 0, FollowLanguage());
}

QString BoundTexts::Digits(const QString& text)
{
    return Texts::Digits(text, FollowLanguage());
}

QString BoundTexts::Progress(double done, double total)
{
    const auto whole = [](double value) { return qIsFinite(value) ? qRound64(value) : 0; };
    return Texts::Progress(whole(done), whole(total), Texts::Slash::Tight, FollowLanguage());
}

QVariantMap BoundTexts::OutlineAt(int index) const
{
    // An index outside the list gives a default outline, with an invalid colour and thickness 0.
    const Tolvane::Outline outline = LocalizationManager::Settings().Outlines.value(index);
    return {{"color", outline.Color}, {"thickness", outline.Thickness}};
}

// A binding depends only on what script reads while it runs, so the language is read through script.
int BoundTexts::FollowLanguage()
{
    return m_readLanguage.call({qjsEngine(this)->toScriptValue(static_cast<QObject*>(this))}).toInt();
}
