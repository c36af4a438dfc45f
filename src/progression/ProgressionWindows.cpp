#include "progression/ProgressionWindows.h"

#include "progression/events/marathon/UI_MarathonPanel.h"
#include "shell/UI_Manager.h"

void AddProgressionWindows(UI_Manager& ui)
{
    ui.AddWindowMaker(WindowType::MarathonPanel, [&ui] { return ui.Create<UI_MarathonPanel>(); });
}
