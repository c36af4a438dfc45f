#include "progression/ProgressionWindows.h"

#include "shell/UI_Manager.h"

void AddProgressionWindows(UI_Manager& ui)
{
    static_cast<void>(ui);
}
