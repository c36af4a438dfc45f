#pragma once

class UI_Manager;

// Tells the window system how to make each window of friends, profiles and the account. None of them exists until
// something first opens it.
void AddPeopleWindows(UI_Manager& ui);
