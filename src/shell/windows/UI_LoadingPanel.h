#pragma once

#include "engine/Job.h"
#include "shell/windows/UI_WindowBase.h"

// The loading overlay, up while any operation is pending. It takes all input from its first moment, but stays
// invisible for half a second, so that a quick reply shows nothing.
class UI_LoadingPanel : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(double dim MEMBER m_dim NOTIFY changed)
    Q_PROPERTY(bool showsDots MEMBER m_showsDots NOTIFY changed)

public:
    // Counts one pending operation for as long as it lives, unless the overlay is hidden completely before that.
    class Hold {
    public:
        Hold(UI_LoadingPanel& panel, bool showInstantly);
        ~Hold();

        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        QPointer<UI_LoadingPanel> m_panel;
        int m_clearings;
    };

    UI_LoadingPanel()
        : UI_WindowBase(WindowType::Loading_NotUsed, Layer::LoadingOverlay)
    {
    }

    void Show(bool showInstantly);
    void Hide();
    void HideCompletely();

signals:
    void changed();

private:
    void OnDeactivated() override;
    void FadeIn(bool instantly);
    void SetLook(double dim, bool showsDots);

    int loadingsCount = 0;
    int m_clearings = 0;
    double m_dim = 0;
    bool m_showsDots = false;
    JobHandle m_fade;
};
