/*
 * Text results that cross the boundary between the scoring library and the
 * program: length-prefixed UTF-16 strings. The 32-bit word just before the
 * first code unit holds the length in bytes; a NUL unit follows the last one.
 * Whoever receives a text result owns it and frees it with TextFree.
 */
#ifndef TORVA_TEXTALLOC_H
#define TORVA_TEXTALLOC_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* One UTF-16 code unit. */
typedef uint16_t TextUnit;

/* A text result: points at the first code unit. */
typedef TextUnit* TextResult;

/* A new text holding a copy of `count` units (units may be NULL when count is 0).
 * Returns NULL only when memory is exhausted. */
TextResult TextAlloc(const TextUnit* units, uint32_t count);

/* The number of code units in a text result; 0 for NULL. */
uint32_t TextLength(const TextUnit* text);

/* Releases a text result; NULL is accepted and ignored. */
void TextFree(TextResult text);

#ifdef __cplusplus
}
#endif

#endif
