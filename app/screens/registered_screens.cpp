#include "screens/registered_screens.h"

#include "navigation/screen_manager.h"
#include "screens/demographics/demographics_screen.h"

void RegisterScreens(ScreenManager& screens) {
  screens.registerScreen(0, [] { return new DemographicsScreen; });
}
