#pragma once

// Window sizes are kept in twips (1/1440 inch); at 96 pixels to the inch a
// pixel is 15 twips.
inline constexpr int kTwipsPerPixel = 15;
