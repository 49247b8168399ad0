/*
 * Binds each wizard screen number, 0 to 10, to a factory that builds its screen. The two raw-score
 * pages of the Mox battery sit at 2 and 3, and the recommendations screen is last at 10.
 */
#include "screens/registered_screens.h"

#include "navigation/screen_manager.h"
#include "screens/demographics/demographics_screen.h"
#include "screens/history/behavior_screen.h"
#include "screens/history/education_screen.h"
#include "screens/history/health_screen.h"
#include "screens/history/personal_screen.h"
#include "screens/history/referral_screen.h"
#include "screens/history/work_screen.h"
#include "screens/recommendations/recommendations_screen.h"
#include "screens/scores/raw_score_screens.h"

void RegisterScreens(ScreenManager& screens) {
  screens.registerScreen(0, [] { return new DemographicsScreen; });
  // The raw-score screens come from factory functions rather than from direct construction.
  screens.registerScreen(1, MakeZantScoreScreen);
  screens.registerScreen(2, MakeMoxScoreScreen1);
  screens.registerScreen(3, MakeMoxScoreScreen2);
  screens.registerScreen(4, [] { return new ReferralScreen; });
  screens.registerScreen(5, [] { return new PersonalScreen; });
  screens.registerScreen(6, [] { return new EducationScreen; });
  screens.registerScreen(7, [] { return new HealthScreen; });
  screens.registerScreen(8, [] { return new WorkScreen; });
  screens.registerScreen(9, [] { return new BehaviorScreen; });
  screens.registerScreen(10, [] { return new RecommendationsScreen; });
}
