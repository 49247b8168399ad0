#pragma once

#include <QColor>
#include <QString>
#include <cstdint>

namespace printdoc {

// A colour as its red, green and blue parts, 0 to 255 each.
struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  constexpr Rgb() = default;
  constexpr Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) : red(r), green(g), blue(b) {}

  QColor toQColor() const { return QColor(red, green, blue); }
  // "#rrggbb", lower case.
  QString name() const { return toQColor().name(); }

  friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kLightGray{0xC0, 0xC0, 0xC0};

}  // namespace printdoc
