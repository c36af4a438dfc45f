#pragma once

#include <QJSValue>
#include <QObject>
#include <QQmlEngine>

// The functions of Texts.h as the QML singleton `Texts`. A binding that calls one follows a language switch.
class BoundTexts : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Texts)
    QML_SINGLETON
    Q_PROPERTY(int languageIndex READ LanguageIndex NOTIFY languageIndexChanged)

public:
    explicit BoundTexts(QJSEngine& engine);
    static BoundTexts* create(QQmlEngine*, QJSEngine* engine) { return new BoundTexts(*engine); }

    int LanguageIndex() const;

    Q_INVOKABLE QString Get(const QString& key, const QVariantList& values = {});
    Q_INVOKABLE QString Number(double value);
    Q_INVOKABLE QString Digits(const QString& text);
    // The count of progress joined by a bare slash.
    Q_INVOKABLE QString Progress(double done, double total);
    Q_INVOKABLE QVariantMap OutlineAt(int index) const;

signals:
    void languageIndexChanged();

private:
    int FollowLanguage();

    QJSValue m_readLanguage;
};
