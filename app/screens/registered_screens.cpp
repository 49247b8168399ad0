#include "screens/registered_screens.h"

#include "navigation/screen_manager.h"
#include "screens/demographics/demographics_screen.h"
#include "screens/recommendations/recommendations_screen.h"
#include "screens/scores/raw_score_screens.h"

void RegisterScreens(ScreenManager& screens) {
  screens.registerScreen(0, [] { return new DemographicsScreen; });
  screens.registerScreen(1, MakeZantScoreScreen);
  screens.registerScreen(2, MakeMoxScoreScreen1);
  screens.registerScreen(3, MakeMoxScoreScreen2);
  screens.registerScreen(10, [] { return new RecommendationsScreen; });
}
