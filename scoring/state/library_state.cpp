/*
 * Gives the one LibraryState shared by all callers, built on first use.
 */
#include "library_state.h"

LibraryState& GlobalState() {
  static LibraryState state;
  return state;
}
