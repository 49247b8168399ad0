/*
 * Kestrin32: the scoring library of TORVA.
 *
 * The library holds one case at a time (a case record and one test record per
 * battery) and the norm tables of both batteries. The program pushes a case in
 * value by value through the setters and reads every derived value back through
 * the getters. Nothing is cached: each getter recomputes its value from the
 * records and the norm tables when it is called.
 *
 * Conventions that hold for every function below:
 *
 *  - MISSING. The integer -999 (and -999.0 for doubles) stands for a value that
 *    is absent or cannot be computed.
 *  - Index arguments (slot, composite, option, flag ...) are checked against
 *    their range before use; a bad index gives the failure value named with the
 *    function and changes nothing.
 *  - Text arguments are NUL-terminated 8-bit texts; a null pointer counts as the
 *    empty text. Text setters keep at most 254 characters; a longer text is cut.
 *  - Numeric text arguments (date parts, raw scores): the empty text stores
 *    MISSING; any other text stores its leading decimal integer (leading white
 *    space, an optional sign, digits up to the first non-digit); a text with no
 *    digits stores 0. A number beyond the 32-bit range saturates at the nearest
 *    bound and is then refused by the range checks; it never wraps.
 *  - Text results (type K32Text) are new length-prefixed UTF-16 strings. Each
 *    byte of the library's 8-bit text becomes the code unit of the same value
 *    (Latin-1). THE CALLER OWNS EVERY TEXT RESULT AND FREES IT WITH TextFree()
 *    (textalloc.h). A text result is never null unless memory is exhausted. The
 *    empty text means "not available": missing input, bad index, a value
 *    outside the tables, or norms not loaded.
 *  - Numbers inside texts read "%d" for integers and "%0.2f" for decimals,
 *    independent of the process locale.
 *  - The library reports failures only through its results. It shows nothing,
 *    logs nothing and throws nothing across this interface.
 *  - One calling thread; calls are not reentrant.
 *
 * Start-up values, before any reset:
 *   case record: texts empty, sex 1, date of birth 9/14/1939;
 *   ZANT-III record: date of test 12/31/1960, raw scores MISSING, flags 0, options 0;
 *   MOX-III record: date of test 1/1/1972, detail scores MISSING, options 15, 0, 0, 0, 2.
 * The reset functions replace the dates by MISSING and keep the options.
 *
 * The calling order the program follows: load the ZANT-III norms, then the
 * MOX-III norms; for each case opened, started or exported, reset all three
 * records, push the options, then the case's values; read getters after that.
 */
#ifndef KESTRIN32_H
#define KESTRIN32_H

#include <stdint.h>

#include "textalloc.h"

#if defined(KESTRIN32_BUILDING)
#define K32_API __attribute__((visibility("default")))
#else
#define K32_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* A text result: see the conventions above. Free with TextFree(). */
typedef TextResult K32Text;

/* ------------------------------------------------------------------------ */
/* Case record                                                               */
/* ------------------------------------------------------------------------ */

/* Clears the case record: the ten texts empty, sex 1, the three birth-date parts MISSING. */
K32_API void ResetDemografData(void);

/* The first name; then " " + middle initial + "." when the initial is not empty;
 * then " " + last name when the last name is not empty. With only a last name
 * the text begins with a blank. */
K32_API K32Text GetCaseFullName(void);

/* Text fields of the case record. Each getter returns the stored text (empty
 * when never set); each setter stores at most 254 characters of its argument. */
K32_API K32Text GetCaseFirstName(void);
K32_API void SetCaseFirstName(const char* text);
K32_API K32Text GetCaseMiddleInitial(void);
K32_API void SetCaseMiddleInitial(const char* text);
K32_API K32Text GetCaseLastName(void);
K32_API void SetCaseLastName(const char* text);
/* The client identifier. */
K32_API K32Text GetCaseID(void);
K32_API void SetCaseID(const char* text);

/* The stored sex value: 0 female, any other value male. 1 after a reset. */
K32_API int16_t GetCaseSexValue(void);
/* Stores the sex value; only the low 16 bits of the argument are read (sign-extended). */
K32_API void SetCaseSexValue(int32_t value);
/* "Female" when the sex value is 0, else "Male". */
K32_API K32Text GetCaseSex(void);

/* Birth-date parts as "%d"; the empty text when the part is MISSING. */
K32_API K32Text GetCaseDateOfBirthMonth(void);
K32_API K32Text GetCaseDateOfBirthDay(void);
K32_API K32Text GetCaseDateOfBirthYear(void);
/* Store a birth-date part from a numeric text. No range check: an impossible
 * date is stored as given and found invalid by IsCaseDateOfBirthValid. */
K32_API void SetCaseDateOfBirthMonth(const char* numericText);
K32_API void SetCaseDateOfBirthDay(const char* numericText);
K32_API void SetCaseDateOfBirthYear(const char* numericText);
/* "month/day/year" of the stored parts; a MISSING part prints as -999. Never empty. */
K32_API K32Text GetCaseDateOfBirth(void);
/* 1 when the birth date is a valid date (year 1800 or later, month 1 to 12,
 * day within the month), else 0. */
K32_API int32_t IsCaseDateOfBirthValid(void);

/* Examiner, examiner title, examiner licence or certificate, testing site,
 * education and ethnicity texts: stored and returned as given (at most 254 characters). */
K32_API K32Text GetCaseExaminer(void);
K32_API void SetCaseExaminer(const char* text);
K32_API K32Text GetCaseExaminerTitle(void);
K32_API void SetCaseExaminerTitle(const char* text);
K32_API K32Text GetCaseExaminerLicense(void);
K32_API void SetCaseExaminerLicense(const char* text);
K32_API K32Text GetCaseSite(void);
K32_API void SetCaseSite(const char* text);
K32_API K32Text GetCaseEducation(void);
K32_API void SetCaseEducation(const char* text);
K32_API K32Text GetCaseEthnicity(void);
K32_API void SetCaseEthnicity(const char* text);

/* ------------------------------------------------------------------------ */
/* ZANT-III norms                                                            */
/* ------------------------------------------------------------------------ */

/* Result codes of the norm loaders. */
typedef int32_t NormLoadResult;
#define K32_NORMS_LOADED 0               /* every file was read */
#define K32_NORM_FILE_NOT_OPENED (-1)    /* a file cannot be opened or read */
#define K32_NORMS_OUT_OF_MEMORY (-2)     /* memory for the store, a table or a file cannot be had */
#define K32_NORM_FILE_MALFORMED (-999)   /* a header, a required row or a valid sum is missing */

/* Reads the 33 ZANT-III norm files from `folder` into a new norm store that
 * replaces any earlier one. `folder` is a path ending in a separator ("/"):
 * each file name is appended to it as it stands, so a folder without its
 * trailing separator makes every path wrong and the result -1. A folder text of
 * more than 255 characters is refused (-1). null counts as the empty text.
 *
 * The files, in reading order: NORM_ARI.TXT, NORM_BLD.TXT, NORM_COM.TXT,
 * NORM_DAS.TXT, NORM_DS.TXT, NORM_INF.TXT, NORM_LNS.TXT, NORM_MR.TXT,
 * NORM_OA.TXT, NORM_PA.TXT, NORM_PIC.TXT, NORM_SIM.TXT, NORM_SYS.TXT,
 * NORM_VOC.TXT, CONFVIQ.TXT, CONFPIQ.TXT, CONFFSI1.TXT, CONFFSI2.TXT,
 * CONFVCI.TXT, CONFPOI.TXT, CONFWMI.TXT, CONFPSI.TXT, SCATTER.TXT, SEM.TXT,
 * DIFF1.TXT, DIFF2.TXT, DIFF3.TXT, A11.TXT, B1.TXT, B2.TXT, B4.TXT, B6.TXT,
 * B7.TXT.
 *
 * Returns K32_NORMS_LOADED (0) when all 33 were read. Otherwise loading stops
 * at the first file that fails and its code is returned: -1 when it cannot be
 * opened, -2 when memory runs out (also for a file larger than 16 MiB), -999
 * when its content does not have the file's format. The tables read before
 * the failure stay loaded and usable; the rest of the store stays MISSING.
 * Until a load, and after UnloadZantDataFiles, every ZANT-III score that needs
 * a norm table is empty (or MISSING). */
K32_API NormLoadResult LoadZantDataFiles(const char* folder);

/* Releases the ZANT-III norm store; every norm lookup then yields MISSING. */
K32_API void UnloadZantDataFiles(void);

#ifdef __cplusplus
}
#endif

#endif /* KESTRIN32_H */
