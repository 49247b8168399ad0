#pragma once

// Key codes of the document's key event: the conventional virtual-key numbers
// that report code expects, such as 33 for Page Up and 34 for Page Down.

namespace printdoc {

inline constexpr int kKeyPageUp = 33;
inline constexpr int kKeyPageDown = 34;

// The key code of a Qt::Key value; 0 for a key without one.
int keyCodeFor(int qtKey);

}  // namespace printdoc
