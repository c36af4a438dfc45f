#pragma once

#include "shell/UI_Manager.h"
#include "shell/windows/UI_WindowBase.h"

// A window without a view that answers for a kind, and remembers how it was opened.
class ProbeWindow : public UI_WindowBase {
public:
    static ProbeWindow& For(WindowType type)
    {
        auto* window = UI_Manager::Instance->Create<ProbeWindow>(type);
        UI_Manager::Instance->RemoveAndAddWindow(window);
        return *window;
    }

    explicit ProbeWindow(WindowType type)
        : UI_WindowBase(type, Layer::Embedded)
    {
    }

    void ShowWindow(const WindowArgs& args) override
    {
        openings.push_back(args);
        UI_WindowBase::ShowWindow(args);
    }

    std::vector<WindowArgs> openings;
};
