#pragma once

#include "engine/Job.h"
#include "transport/hub/ServerConnection.h"
#include "ui/stage/ViewObject.h"

// A developers' scene, opened by --test-cdn-images: every room card that a test server's configuration names, fetched
// afresh, to see at a glance which ones the content server lacks.
class TestCdnImages : public ViewObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(QStringList urls MEMBER m_urls NOTIFY listChanged)
    Q_PROPERTY(bool loading MEMBER m_loading NOTIFY listChanged)
    Q_PROPERTY(double scrollPosition MEMBER m_scrollPosition NOTIFY scrolled)

public:
    static inline const QString SceneName = QStringLiteral("TestCdnImages");

    TestCdnImages()
        : ViewObject(Layer::Scene)
    {
    }

    // Positions run from 0 at the top of the list to 1 at its end.
    Q_INVOKABLE void ScrollToEnd(double from);

signals:
    void listChanged();
    void scrolled();

private:
    void OnStart() override;
    void Register();
    void Login(std::int64_t userId, const Text& authenticationKey);
    void Authenticate();
    void GetConfigs();
    void ShowCards(const Record<nimbo::GetGameConfigsRes>& res);
    void Fail();

    std::unique_ptr<ServerConnection> m_connection;
    QStringList m_urls;
    bool m_loading = true;
    double m_scrollPosition = 0;
    JobHandle m_scroll;
};
