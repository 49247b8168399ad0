#pragma once

class ScreenManager;

// Registers every screen of the program with the screen manager.
void RegisterScreens(ScreenManager& screens);
