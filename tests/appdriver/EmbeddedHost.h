#pragma once

#include "shell/UI_Manager.h"
#include "shell/windows/UI_WindowBase.h"

// A page that shows an embedded view, such as a group's chat, where the screen that hosts it in the app is not at
// hand. With a height, the view lies at the page's foot, as a game's chat does.
class EmbeddedHost : public UI_WindowBase {
    Q_OBJECT
    Q_PROPERTY(ViewObject* content MEMBER m_content CONSTANT)
    Q_PROPERTY(double contentHeight MEMBER m_height CONSTANT)

public:
    static EmbeddedHost& Show(ViewObject* content, double height = 0)
    {
        auto* host = UI_Manager::Instance->Create<EmbeddedHost>(content, height);
        host->ShowWindow({});
        return *host;
    }

    EmbeddedHost(ViewObject* content, double height)
        : UI_WindowBase(WindowType::Loading_NotUsed, Layer::Pages)
        , m_content(content)
        , m_height(height)
    {
    }

private:
    ViewObject* m_content;
    double m_height;
};
