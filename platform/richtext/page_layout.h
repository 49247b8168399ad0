#pragma once

// The page a document is laid out on for printing, in twips (1/1440 inch).
// The default is a Letter page with one-inch margins.
struct PageLayout {
  int width = 12240;
  int height = 15840;
  int marginLeft = 1440;
  int marginTop = 1440;
  int marginRight = 1440;
  int marginBottom = 1440;

  bool operator==(const PageLayout&) const = default;
};
