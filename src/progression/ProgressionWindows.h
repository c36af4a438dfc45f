#pragma once

class UI_Manager;

// Registers the makers of the progression's windows, each made when it is first opened.
void AddProgressionWindows(UI_Manager& ui);
