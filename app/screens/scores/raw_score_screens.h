#pragma once

class DataScreen;

// Screen 1, the ZANT-III raw scores; screens 2 and 3, the two pages of MOX-III
// detail scores.
DataScreen* MakeZantScoreScreen();
DataScreen* MakeMoxScoreScreen1();
DataScreen* MakeMoxScoreScreen2();
