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

/* ------------------------------------------------------------------------ */
/* ZANT-III test record                                                      */
/* ------------------------------------------------------------------------ */

/* Slots (the `slot` argument, 0 to 20), with abbreviation, largest raw score,
 * scale (V verbal, P performance; "supp." only when supplementary subtests
 * count) and index:
 *    0 PC  Picture Completion         25  P        POI
 *    1 VO  Vocabulary                 66  V        VCI
 *    2 DSY Digit Symbol              133  P        PSI
 *    3     Incidental Learning-Pairing 18
 *    4     Incidental Learning-Free Recall 9
 *    5     Digit Symbol Copy         133
 *    6 SI  Similarities               33  V        VCI
 *    7 BD  Block Design               68  P        POI
 *    8 AR  Arithmetic                 22  V        WMI
 *    9 MR  Matrix Reasoning           26  P        POI
 *   10     digit span forward         16
 *   11     digit span backward        14
 *   12 INF Information                28  V        VCI
 *   13 PA  Picture Arrangement        22  P
 *   14 CO  Comprehension              33  V
 *   15 Ss  Symbol Search              60  P supp.  PSI
 *   16 LN  Letter-Number Sequencing   21  V supp.  WMI
 *   17 OA  Object Assembly            52  P supp.
 *   18     longest span forward        9
 *   19     longest span backward       8
 *   20 DSP Digit Span                 30  V        WMI  (slots 10 + 11; never set)
 * The 14 slots with a scale or an index are the subtests. Every smallest raw score is 0.
 * K32ZantSlot below names the slots.
 *
 * Composites (the `composite` argument, 0 to 6): 0 VIQ "Verbal", 1 PIQ
 * "Performance", 2 FSIQ "Full Scale", 3 VCI "Verbal Comprehension", 4 POI
 * "Perceptual Organization", 5 WMI "Working Memory", 6 PSI "Processing Speed".
 * K32ZantComposite below names them.
 *
 * Options (0 to 6; the program stores 0 or 1 in each):
 *   0 nonzero: Letter-Number Sequencing replaces Digit Span in VIQ even when Digit Span is present
 *   1 nonzero: Symbol Search replaces Digit Symbol in PIQ even when Digit Symbol is present
 *   2 nonzero: no Object Assembly substitution in PIQ for AgeGroup 10 to 12 (ages 75 to 89)
 *   3 nonzero: each subtest is compared with its own scale's mean; zero: with the overall mean
 *   4 interval level: 1 the 90 % interval, 0 the 95 % interval (another value: no interval)
 *   5 level marked "*" in composite differences: 1 .15, 0 .05 (another value: neither)
 *   6 level marked "*" in subtest-minus-mean differences, and the level of their
 *     critical value: 1 .15, 0 .05 (another value: neither, and no critical value)
 *
 * Result flags (0 to 4), 1 meaning yes: 0 VIQ prorated, 1 PIQ prorated,
 * 2 Letter-Number Sequencing used in VIQ, 3 Symbol Search used in PIQ,
 * 4 Object Assembly used in PIQ. They describe the last VIQ, PIQ or FSIQ sum
 * that any function computed (many getters compute one); a caller that shows
 * them computes the sum first.
 *
 * AgeGroup: the normative age band 0 to 12 (16-17, 18-19, 20-24, 25-29, 30-34,
 * 35-44, 45-54, 55-64, 65-69, 70-74, 75-79, 80-84, 85-89 years) of the age from
 * the case's date of birth to the ZANT-III date of test. Without one (an
 * incomplete or invalid date, an age outside 16 to 89) no scaled score exists,
 * so every score, sum and comparison below is empty.
 */

enum K32ZantSlot {
  K32_ZANT_SLOT_PICTURE_COMPLETION = 0,
  K32_ZANT_SLOT_VOCABULARY = 1,
  K32_ZANT_SLOT_DIGIT_SYMBOL = 2,
  K32_ZANT_SLOT_INCIDENTAL_PAIRING = 3,
  K32_ZANT_SLOT_INCIDENTAL_FREE_RECALL = 4,
  K32_ZANT_SLOT_DIGIT_SYMBOL_COPY = 5,
  K32_ZANT_SLOT_SIMILARITIES = 6,
  K32_ZANT_SLOT_BLOCK_DESIGN = 7,
  K32_ZANT_SLOT_ARITHMETIC = 8,
  K32_ZANT_SLOT_MATRIX_REASONING = 9,
  K32_ZANT_SLOT_SPAN_FORWARD = 10,
  K32_ZANT_SLOT_SPAN_BACKWARD = 11,
  K32_ZANT_SLOT_INFORMATION = 12,
  K32_ZANT_SLOT_PICTURE_ARRANGEMENT = 13,
  K32_ZANT_SLOT_COMPREHENSION = 14,
  K32_ZANT_SLOT_SYMBOL_SEARCH = 15,
  K32_ZANT_SLOT_LETTER_NUMBER_SEQUENCING = 16,
  K32_ZANT_SLOT_OBJECT_ASSEMBLY = 17,
  K32_ZANT_SLOT_LONGEST_SPAN_FORWARD = 18,
  K32_ZANT_SLOT_LONGEST_SPAN_BACKWARD = 19,
  K32_ZANT_SLOT_DIGIT_SPAN_TOTAL = 20 /* computed from slots 10 and 11 */
};

enum K32ZantComposite {
  K32_ZANT_COMPOSITE_VIQ = 0,
  K32_ZANT_COMPOSITE_PIQ = 1,
  K32_ZANT_COMPOSITE_FSIQ = 2,
  K32_ZANT_COMPOSITE_VCI = 3,
  K32_ZANT_COMPOSITE_POI = 4,
  K32_ZANT_COMPOSITE_WMI = 5,
  K32_ZANT_COMPOSITE_PSI = 6
};

/* Raw scores of slots 0 to 19 and the three date-of-test parts become MISSING;
 * options and flags keep their values. */
K32_API void ResetZantData(void);

/* The result flag; 0 for a flag outside 0 to 4. */
K32_API int16_t GetZantFlag(int32_t flag);
/* The option's value (its low 16 bits); 0 for an option outside 0 to 6. */
K32_API int16_t GetZantOptionValue(int32_t option);
/* Stores the value of an option and returns it; 0 and no change for an option outside 0 to 6. */
K32_API int32_t SetZantOptionValue(int32_t option, int32_t value);
/* The option's text for its value, nonzero / zero:
 *   0 "Always Sub Letter Num Seq" / "Don't Sub Letter Num Seq"
 *   1 "Always Sub Sym Search" / "Don't Sub Sym Search"
 *   2 "Sub For Old People" / "Dont Sub For Old People"
 *   3 "Use Verbal and Performance Mean" / "Use Overall Mean"
 *   4 "90%" / "95%"
 *   5, 6 ".15" / ".05"
 * Empty for an option outside 0 to 6. */
K32_API K32Text GetZantOption(int32_t option);

/* Date-of-test parts as "%d"; empty when the part is MISSING. */
K32_API K32Text GetZantDateOfTestMonth(void);
K32_API K32Text GetZantDateOfTestDay(void);
K32_API K32Text GetZantDateOfTestYear(void);
/* Store a date-of-test part from a numeric text; no range check. */
K32_API void SetZantDateOfTestMonth(const char* numericText);
K32_API void SetZantDateOfTestDay(const char* numericText);
K32_API void SetZantDateOfTestYear(const char* numericText);
/* "month/day/year"; empty when any part is MISSING. */
K32_API K32Text GetZantDateOfTest(void);
/* 1 when the date of test is a valid date, else 0. */
K32_API int32_t IsZantDateOfTestValid(void);

/* The age from the date of birth to the date of test: years, months and days
 * as "%d", each empty when MISSING (all three are MISSING when either date is
 * invalid; a test before the birth leaves only the years MISSING). */
K32_API K32Text GetZantAgeYear(void);
K32_API K32Text GetZantAgeMonth(void);
K32_API K32Text GetZantAgeDay(void);
/* The age as text, e.g. "20 years, 1 month, 2 days" (zero months or days left
 * out); empty when the age is incomplete or outside 16 to 89 years. */
K32_API K32Text GetZantAge(void);
/* The AgeGroup of that age, or MISSING. */
K32_API int32_t GetZantAgeGroup(void);

/* The raw score as "%d" (slot 20: slots 10 + 11, empty while either is empty);
 * empty for a slot outside 0 to 20 or a MISSING score. */
K32_API K32Text GetZantRawScore(int32_t slot);
/* Stores a raw score from a numeric text; the empty text clears the slot.
 * Returns 1 when stored, 0 when refused; a refusal changes nothing. Refused,
 * in this order: a slot outside 0 to 20; a value outside 0 to the slot's
 * largest raw score; slot 20 (computed); the value 1 for slots 18 and 19 (the
 * longest-span norms have no row for a span of 1). A text whose number is
 * -999, the value MISSING, is taken as the empty text: it clears the slot
 * and answers 1 (unlike SetMoxDetailScore, which refuses it). */
K32_API int32_t SetZantRawScore(int32_t slot, const char* numericText);

/* The slot's abbreviation, "??" for a slot that has none (3, 4, 5, 10, 11, 18,
 * 19); empty for a slot outside 0 to 20. */
K32_API K32Text GetZantSubtestAbrev(int32_t slot);
/* The slot's name, "??????????" for a slot that has none; empty for a bad slot. */
K32_API K32Text GetZantSubtestName(int32_t slot);
/* Name and abbreviation: "Name (ABR)" for slots 0, 1, 2, 6, 7, 8, 9, 12, 13,
 * 14, 20; "(Name ABR)" for the supplementary subtests 15, 16, 17; the text
 * "?????????? (]" for the slots without a name; empty for a bad slot. */
K32_API K32Text GetZantSubtestNameWithAbrev(int32_t slot);

/* ------------------------------------------------------------------------ */
/* ZANT-III scaled and composite scores                                      */
/* ------------------------------------------------------------------------ */

/* The scaled score of a subtest's raw score at the case's AgeGroup, "%d";
 * empty when the raw score, the AgeGroup or the table entry is missing, for a
 * slot without norms, or for a bad slot. */
K32_API K32Text GetZantScaledScore(int32_t slot);
/* The percentile rank of that scaled score: " <1" (with a leading blank) for 1
 * and 2, ">99" for 18 and 19, else the rank; empty without a scaled score 1 to 19. */
K32_API K32Text GetZantPR(int32_t slot);
/* The reference-group scaled score as the table holds it for the slot and its
 * raw score, "%d"; a missing table entry (also a slot without norms, or norms
 * not loaded) prints as "-999". Empty for a bad slot or a MISSING raw score. */
K32_API K32Text GetZantRefGroup(int32_t slot);

/* The sum of scaled scores of a composite, "%d"; empty when it cannot be formed.
 *  - VCI, POI, WMI, PSI: the sum of their members (VCI: VO SI INF; POI: PC BD
 *    MR; WMI: AR LN DSP; PSI: DSY Ss), all needed. The flags are not touched.
 *  - VIQ (VO SI AR INF CO DSP): LN stands in for a missing DSP, or replaces a
 *    present DSP when option 0 is nonzero (flag 2). Then one missing member is
 *    prorated, sum x 1.2 rounded half up (flag 0); two or more: no sum, flags 0
 *    and 2 cleared.
 *  - PIQ (PC DSY BD MR PA): Ss stands in for a missing DSY, or replaces a
 *    present DSY when option 1 is nonzero (flag 3). When a member is still
 *    missing and Ss was not used, OA stands in for it (flag 4), except with
 *    option 2 nonzero at AgeGroup 10 or above. Then one missing member is
 *    prorated, sum x 1.25 rounded half up (flag 1); two or more: no sum, flags
 *    1, 3 and 4 cleared.
 *  - FSIQ: the VIQ sum plus the PIQ sum; empty when either is empty.
 * Computing a VIQ, PIQ or FSIQ sum rewrites the result flags. Every function
 * below that needs such a sum does so as well. */
K32_API K32Text GetZantCompositeSumScaledScores(int32_t composite);
/* The IQ or index score of the composite's sum, "%d"; empty when the sum is
 * empty or the table has no score for it (valid sums are 1 to the composite's
 * largest sum: 114 VIQ, 95 PIQ, 209 FSIQ, 57 VCI POI WMI, 38 PSI). */
K32_API K32Text GetZantCompositeIQIndex(int32_t composite);
/* The confidence interval text of the composite's sum as the table holds it:
 * the 90 % interval when option 4 is 1, the 95 % interval when it is 0; empty
 * for any other option value, or when the sum or its table record is missing. */
K32_API K32Text GetZantCompositeConfInterval(int32_t composite);
/* The percentile text of the composite's sum as the table holds it ("<1", ">99" or the rank). */
K32_API K32Text GetZantCompositePR(int32_t composite);
/* The classification of the IQ or index score: "Extremely Low" (below 70),
 * "Borderline" (70-79), "Low Average" (80-89), "Average" (90-109), "High
 * Average" (110-119), "Superior" (120-129), "Very Superior" (130 and above);
 * empty without a score. */
K32_API K32Text GetZantCompositeClassification(int32_t composite);

/* The standard error of measurement of a subtest at the case's AgeGroup;
 * -999.0 for a bad slot, without an AgeGroup or without a table value. */
K32_API double GetZantSubtestSemValue(int32_t slot);
/* That SEM as "%0.2f"; empty when it is -999.0. */
K32_API K32Text GetZantSubtestSem(int32_t slot);
/* The SEM of a composite at the case's AgeGroup; -999.0 when not available. */
K32_API double GetZantCompositeSemValue(int32_t composite);
/* That SEM as "%0.2f"; empty when it is -999.0. */
K32_API K32Text GetZantCompositeSem(int32_t composite);

/* The composite's abbreviation ("VIQ" ...) and name ("Verbal" ...); empty for
 * a composite outside 0 to 6. */
K32_API K32Text GetZantCompositeAbrev(int32_t composite);
K32_API K32Text GetZantCompositeName(int32_t composite);

/* ------------------------------------------------------------------------ */
/* ZANT-III comparisons and optional procedures                              */
/* ------------------------------------------------------------------------ */

/* Composite pairs, compared in either order: 0 VIQ-PIQ, 1 VCI-POI, 2 VCI-WMI,
 * 3 VCI-PSI, 4 POI-WMI, 5 POI-PSI, 6 WMI-PSI. Any other two composites are no pair.
 *
 * Significance texts: with d the difference and c15, c05 its critical values
 * at .15 and .05, "ns" when |d| < c15, ".15" when |d| < c05, else ".05"; a
 * difference equal to a critical value reaches it. The level the user chose
 * (option 5 or 6: 1 .15, 0 .05) carries a "*", e.g. ".05*". Empty when d or a
 * critical value is missing. */

/* Score of composite a minus score of composite b, "%d", for any two
 * composites; empty when either score is missing or an index is bad. */
K32_API K32Text GetZantCompositeDifference(int32_t a, int32_t b);
/* The cumulative percentage of the absolute difference for the pair, "%0.1f%%"
 * (e.g. "12.5%"); differences above 40 read the entry of 40. Empty when a and b
 * are no pair or a value is missing. */
K32_API K32Text GetZantCompositeDiffFrequency(int32_t a, int32_t b);
/* The pair's critical value at the case's AgeGroup and the level of option 5
 * (1 .15, 0 .05), "%0.2f"; empty when not available. */
K32_API K32Text GetZantCompositeDiffSignificance(int32_t a, int32_t b);
/* The significance text of the pair's difference, "*" after the level of option 5. */
K32_API K32Text GetZantCompositeDiffSignificanceLevel(int32_t a, int32_t b);
/* Name of a, "-", name of b, e.g. "Verbal-Performance"; empty for a bad index. */
K32_API K32Text GetZantCompositeDifferenceName(int32_t a, int32_t b);

/* The column (0 to 8) of the mean-difference and scatter tables for the
 * subtests that have raw scores (DSP counts when both spans have one), or
 * MISSING. With option 3 nonzero, for `scale` 0 (verbal): 2 when VO SI AR DSP
 * INF CO LN are present, 0 when those but LN are; for `scale` 1 (performance):
 * 3 when PC DSY BD MR PA Ss OA are present, 8 when all but OA are, 1 when all
 * but Ss and OA are; any other scale: MISSING. With option 3 zero, whatever the
 * scale: 7 all 14 subtests, 6 all but OA, 4 all but LN Ss OA, 5 all but CO PA OA. */
K32_API int32_t GetAverageScoresAndSubtestsTable(int32_t scale);
/* The mean of the present scaled scores of the composite's subtests (VIQ: VO
 * SI AR DSP INF CO LN; PIQ: PC DSY BD MR PA Ss OA; an index: its members),
 * "%0.2f"; empty when the composite's sum is empty, and always for FSIQ. */
K32_API K32Text GetZantCompositeMean(int32_t composite);
/* The mean a subtest is compared with, "%0.2f": with option 3 nonzero the mean
 * of its scale (as GetZantCompositeMean; empty for a slot without a scale),
 * with option 3 zero the mean of all present scaled scores of the 14 subtests
 * (empty without an FSIQ sum). */
K32_API K32Text GetZantMean(int32_t slot);
/* The slot's scaled score minus that mean, "%0.2f". */
K32_API K32Text GetZantDiffMean(int32_t slot);
/* The critical value of that difference, "%0.2f", from the column of the
 * slot's scale (GetAverageScoresAndSubtestsTable) at the level of option 6. */
K32_API K32Text GetZantSigDiff(int32_t slot);
/* The significance text of that difference, "*" after the level of option 6. */
K32_API K32Text GetZantSigDiffLevel(int32_t slot);
/* The base-rate band of that difference against the column's cut points k1,
 * k2, k5, k10, k25: "1%" when |d| >= k1, "1-2%" when k2 < |d| < k1, "2%" when
 * |d| = k2, and so on through "2-5%", "5%", "5-10%", "10%", "10-25%", "25%",
 * to ">25%" when |d| < k25. Empty when a cut point that the decision reaches is
 * missing, or when the difference is. */
K32_API K32Text GetZantFreq(int32_t slot);
/* "S" when the difference is positive and its absolute value strictly exceeds
 * its critical value (as GetZantSigDiff), "W" when it is negative and does so;
 * otherwise empty (also at exactly the critical value). */
K32_API K32Text GetZantStrengthWeakness(int32_t slot);

/* The scatter of the composite's subtests (as GetZantCompositeMean; all 14 for
 * FSIQ): the highest minus the lowest present scaled score, "%d"; empty when
 * the composite's sum is empty. */
K32_API K32Text GetZantScatter(int32_t composite);
/* The base rate of that scatter, "%0.1f%%", in the column
 * GetAverageScoresAndSubtestsTable(composite) (with option 3 nonzero only VIQ
 * and PIQ have one). */
K32_API K32Text GetZantScatterFreq(int32_t composite);
/* The significance of the scatter: each pair of subtests at the highest and
 * the lowest scaled score is tested against the subtest-pair table (the .15
 * critical value, then the .05 one); the best result reads "ns", "p<.15" or
 * "p<.05". A pair whose needed table values are missing is left out; empty when
 * no pair can be tested or the scatter is empty. */
K32_API K32Text GetZantScatterSig(int32_t composite);

/* The base-rate band of a raw score of an optional Digit Symbol procedure at
 * the case's AgeGroup (the argument, not the record's slots 3 to 5), against
 * the cut points c1, c2, c5, c10, c25, c50: "1%" when r <= c1, "1-2%" when
 * c1 < r < c2, "2%" when r = c2, and so on through "2-5%", "5%", "5-10%",
 * "10%", "10-25%", "25%", "25-50%", "50%", to ">50%" when r > c50. Empty for a
 * raw score outside 0 to the largest (Pairing 18, Free Recall 9, Copy 133),
 * without an AgeGroup, or when a cut point that the decision reaches is missing. */
K32_API K32Text GetZantDigSymPairingCumPercent(int32_t rawScore);
K32_API K32Text GetZantDigSymFreeRecallCumPercent(int32_t rawScore);
K32_API K32Text GetZantDigSymCopyCumPercent(int32_t rawScore);

/* The percentage of the longest forward span (slot 18) or backward span (slot
 * 19) at the case's AgeGroup, "%0.2f%%"; empty when the span or the AgeGroup is missing. */
K32_API K32Text GetZantLongestDigSpanForwardFrequency(void);
K32_API K32Text GetZantLongestDigSpanBackwardFrequency(void);
/* Longest forward minus longest backward span, "%d"; empty when either is missing. */
K32_API K32Text GetZantLongestDigSpanDiff(void);
/* The percentage of that difference at the case's AgeGroup, "%0.2f%%"; a
 * difference beyond -6..7 reads the entry of -6 or 7. */
K32_API K32Text GetZantLongestDigSpanDiffFrequency(void);

/* ------------------------------------------------------------------------ */
/* ZANT-III data export                                                      */
/* ------------------------------------------------------------------------ */

/* Writes one comma-separated line for the current case to the file
 * `fileName`, opened with `mode`, then closes the file. Accepted modes: "w"
 * (create or replace) and "a" (append), each optionally with one "b" or "t"
 * and one "+" ("wb", "a+", "at+" ...); any other mode is refused and nothing
 * is opened.
 *
 * The line: 60 fields, each followed by a comma (the last one included), then
 * a line feed:
 *    1-4   first name, middle initial, last name, ID
 *    5     date of birth as year, month and day digits, four, two and two
 *          (19390914)
 *    6     ZANT-III date of test, the same form
 *    7     age at the test as years, months and days digits, three, two and
 *          two (0210317)
 *    8     "F" for the sex value 0, else "M"
 *    9-11  examiner, education, ethnicity
 *    12-18 IQ and index scores of VIQ, PIQ, FSIQ, VCI, POI, WMI, PSI
 *    19-60 for PC, VO, DSY, SI, BD, AR, MR, DSP, INF, PA, CO, Ss, LN, OA: raw
 *          score, scaled score, reference-group score (as the getters answer)
 * An empty value leaves an empty field; so does a date or age with a MISSING
 * part. A comma, CR or LF inside a text field is written as a blank.
 *
 * Returns 0 when the line was written and the file closed; -1 for a refused
 * mode, a null file name, or when the open, the write or the close fails. */
K32_API int16_t ExportZantData(const char* fileName, const char* mode);

/* ------------------------------------------------------------------------ */
/* MOX-III norms                                                             */
/* ------------------------------------------------------------------------ */

/* Reads the 67 MOX-III norm files from `folder` in 69 steps into a new norm
 * store that replaces any earlier one. `folder` is a path ending in a
 * separator ("/"), as for LoadZantDataFiles; a folder text of more than 255
 * characters is refused (-1); null counts as the empty text.
 *
 * The steps, in order: the primary subtest tables LMITS.TXT, FACETS.TXT,
 * VPALRN.TXT, FPCI14.TXT, (step 5, Letter-Number Sequencing: no file, it is
 * scored on the ZANT-III table), SPTS.TXT, LMDTS.TXT, FC2TS.TXT, VPA2CTS.TXT,
 * FPCD14.TXT, LMDVPA.TXT; the auditory process tables LMI1TS.TXT, LMLSLP.TXT,
 * VPAATS.TXT, VPALSP.TXT, LMPR.TXT, VPAPR.TXT; the supplemental tables
 * INFOTS.TXT, LMIGU.TXT, WLA1TS.TXT, WLLRNTS.TXT, WLLSP.TXT, WLPRO.TXT,
 * WLRETRO.TXT, VRIAETS.TXT, SPNFTS.TXT, SPNBTS.TXT, S18WTS.TXT, (step 29, the
 * digit-span total: no file, it is scored on the ZANT-III table), LMDGU.TXT,
 * FACEPR.TXT, FPCPR.TXT, WL2TS.TXT, WL2RCGTS.TXT, WLPR.TXT, VRDAETS.TXT,
 * VR2RTOT.TXT, VRCPAETS.TXT, VRDSCTS.TXT, VRPR.TXT; the index tables
 * AUDIMM.TXT, VISIMM.TXT, IMM.TXT, AUDDEL.TXT, VISDEL.TXT, DELREC.TXT, GMI.TXT,
 * WMI.TXT; PROCCOMP.TXT; TAB_F1.TXT to TAB_F4.TXT; then for FSIQ, VIQ and PIQ
 * in turn the predicted indexes (TAB_B1.TXT, TAB_B2.TXT, TAB_B3.TXT), the
 * critical values of the predicted-difference method (TAB_B4.TXT to
 * TAB_B6.TXT) and of the simple-difference method (TAB_C1.TXT to TAB_C3.TXT),
 * the base-rate cut points of both methods (TAB_B7.TXT to TAB_B9.TXT,
 * TAB_C4.TXT to TAB_C6.TXT); last TM3_5.TXT.
 *
 * Returns K32_NORMS_LOADED (0) when every step succeeds. Otherwise loading
 * stops at the first step that fails and its code is returned: -1 when its
 * file cannot be opened, -2 when memory runs out (also for a file larger than
 * 16 MiB), -999 when its content does not have the file's format: a header
 * text or a required line is missing, or a raw score, sum, composite value or
 * ability score in a line lies outside its table. The tables read before the
 * failure stay loaded and usable; the rest of the store stays MISSING.
 * The MOX-III load does not need the ZANT-III norms, but Letter-Number
 * Sequencing and the digit-span total are scored only once those are loaded.
 * Until a load, and after UnloadMoxDataFiles, every MOX-III score that needs a
 * norm table is empty (or MISSING). */
K32_API NormLoadResult LoadMoxDataFiles(const char* folder);

/* Releases the MOX-III norm store; every MOX-III norm lookup then yields MISSING. */
K32_API void UnloadMoxDataFiles(void);

/* Critical value of an ability-memory discrepancy, straight from the store.
 * ability: 0 VIQ, 1 PIQ, 2 FSIQ; index: the primary index 0-7; ageGroup 0-12;
 * level: 1 = .05, 0 = .01; method: nonzero the predicted-difference method
 * (TAB_B4.TXT to TAB_B6.TXT), 0 the simple-difference method (TAB_C1.TXT to
 * TAB_C3.TXT). -999.0 for any argument out of range or when no store is loaded. */
K32_API double GetMoxNormPredSimpDiffSig(int32_t ability, int32_t index, int32_t ageGroup, int32_t level,
                                         int32_t method);

/* Critical value of the difference between the scaled scores of two primary
 * subtests a and b (0-10, different; either order), from TAB_F3.TXT: level 1
 * (.15) reads the cell [lower][higher], level 0 (.05) the cell [higher][lower].
 * -999.0 when a equals b, for any argument out of range, or when no store is loaded. */
K32_API double GetMoxNormPrimaryDiffSig(int32_t a, int32_t b, int32_t level);

/* Base-rate cut point of an ability-memory discrepancy: the difference reached
 * by 1, 2, 3, 4, 5, 10, 15, 20 or 25 % of the sample for column 0 to 8.
 * ability, index and method as for GetMoxNormPredSimpDiffSig (TAB_B7.TXT to
 * TAB_B9.TXT, TAB_C4.TXT to TAB_C6.TXT). -999 for any argument out of range or
 * when no store is loaded. */
K32_API int32_t GetMoxNormPredSimpDiffPercentage(int32_t ability, int32_t index, int32_t column, int32_t method);

/* Critical value of the difference between the two indexes of an index pair,
 * from TAB_F1.TXT. pair 0-7: 0 Auditory Immediate-Visual Immediate, 1 Auditory
 * Immediate-Auditory Delayed, 2 Visual Immediate-Visual Delayed, 3 Auditory
 * Delayed-Auditory Recognition Delayed, 4 Auditory Delayed-Visual Delayed,
 * 5 Immediate Memory-General Memory, 6 Immediate Memory-Working Memory,
 * 7 General Memory-Working Memory; ageGroup 0-12; level 1 = .15, 0 = .05.
 * -999.0 for any argument out of range or when no store is loaded. */
K32_API double GetMoxNormPrimaryIndexDiff(int32_t pair, int32_t ageGroup, int32_t level);

/* ------------------------------------------------------------------------ */
/* MOX-III test record                                                       */
/* ------------------------------------------------------------------------ */

/* Detail scores (the `detail` argument, 0 to 52): what the examiner enters,
 * each from 0 to its maximum. Subtest, name (GetMoxDetailName), maximum:
 *    0     Information and Orientation  "Total Score"                         14
 *    1-6   Logical Memory I             "Story A - Recall Unit" 25, "Story A - Thematic Unit" 7,
 *                                       "Story B - 1st Recall Unit" 25,
 *                                       "Story B - 1st Recall Thematic Unit" 8,
 *                                       "Story B - 2nd Recall Unit" 25,
 *                                       "Story B - 2nd Recall Thematic Unit" 8
 *    7     Faces I                      "Recognition Total Score"             48
 *    8-11  Verbal Paired Associates I   "List A Recall" ... "List D Recall"    8 each
 *    12    Family Pictures I            "Recall Total Score"                  64
 *    13-18 Word Lists I                 "Trial 1 Recall" ... "Trial 4 Recall", "Trial B Recall",
 *                                       "Short Delay Recall"                  12 each
 *    19    Letter-Number Sequencing     "Total Score"                         21
 *    20-21 Spatial Span                 "Forward Total Score", "Backward Total Score" 16 each
 *    22    Mental Control               "Total Score"                         40
 *    23-24 Digit Span                   "Forward Total Score" 16, "Backward Total Score" 14
 *    25-29 Logical Memory II            "Story A - Recall Unit" 25, "Story A - Thematic Unit" 7,
 *                                       "Story B - Recall Unit" 25, "Story B - Thematic Unit" 8,
 *                                       "Recognition Score" 30
 *    30    Faces II                     "Recognition Score"                   48
 *    31-32 Verbal Paired Associates II  "Recall Total Score" 8, "Recognition Total Score" 24
 *    33    Family Pictures II           "Recall Total Score"                  64
 *    34-35 Word Lists II                "Recall Total Score" 12, "Recognition Score" 24
 *    36-37 Visual Reproduction II       "Recognition Score" 48, "Discrimination Total Score" 7
 *    38-42 Visual Reproduction I recall, 43-47 Visual Reproduction II recall,
 *    48-52 Visual Reproduction copy:    "Design A" ... "Design E"  10, 10, 18, 34, 32
 *
 * Derived raw scores, computed from the detail scores (dN) at every call; a
 * derived score is empty (MISSING) when any score its formula names is.
 * R(x, y) is the percent retention of x against y: 0 when y is 0, else
 * 100 x / y with a half added, truncated, and capped at 100.
 *
 * Primary subtests (the `subtest` argument, 0 to 10), name (GetMoxPrimaryName), raw score:
 *    0 "Logical Memory I - Recall"         d1 + d3 + d5
 *    1 "Faces I - Recognition"             d7
 *    2 "Verbal Paired Assoc I - Recall"    d8 + d9 + d10 + d11
 *    3 "Family Pictures I - Recall"        d12
 *    4 "Letter-Number Sequencing"          d19   (scored on the ZANT-III table)
 *    5 "Spatial Span"                      d20 + d21
 *    6 "Logical Memory II - Recall"        d25 + d27
 *    7 "Faces II - Recognition"            d30
 *    8 "Verbal Paired Assoc II - Recall"   d31
 *    9 "Family Pictures II - Recall"       d33
 *   10 "Auditory Recognition Delayed"      d29 + d32
 * Auditory process scores (the `score` argument of the Auditory functions, 0 to 5),
 * name (GetMoxAuditoryName), raw score (Pn: the raw score of primary subtest n):
 *    0 "1st Recall Total Score"  d1 + d3          1 "Learning Slope"  d5 - d3
 *    2 "1st Recall Total Score"  d8               3 "Learning Slope"  d11 - d8
 *    4 "Percent Retention"       R(P6, d1 + d5)   5 "Percent Retention"  R(P8, d11)
 * Supplemental scores (the `score` argument of the Supplemental functions, 0
 * to 22), name (GetMoxSupplementalName), raw score (Sn: supplemental score n):
 *    0 "Total Score" d0                   1 "Thematic Total Score" d2 + d4 + d6
 *    2 "1st Recall Total Score" d13       3 "Recall Total Score" d13 + d14 + d15 + d16
 *    4 "Learning Slope" d16 - d13         5 "Contrast 1" d13 - d17
 *    6 "Contrast 2" d16 - d18             7 "Recall Total Score" d38 + ... + d42
 *    8 "Forward Total Score" d20          9 "Backward Total Score" d21
 *   10 "Total Score" d22                 11 "Total Score" d23 + d24 (scored on the ZANT-III Digit Span table)
 *   12 "Thematic Total Score" d26 + d28  13 "Percent Retention" R(P7, P1)
 *   14 "Percent Retention" R(P9, P3)     15 "Recall Total Score" d34
 *   16 "Recognition Total Score" d35     17 "Percent Retention" R(d34, d16)
 *   18 "Recall Total Score" d43 + ... + d47   19 "Recognition Total Score" d36
 *   20 "Copy Total" d48 + ... + d52      21 "Discrimination Total Score" d37
 *   22 "Percent Retention" R(S18, S7)
 * Supplemental scores 0 and 21 have percentages in place of scaled scores.
 *
 * Options (the `option` argument, 0 to 4):
 *   0 the smallest ability-memory difference worth reporting (15 at start-up); stored and shown only
 *   1 interval level of index scores: 1 the 90 % interval, 0 the 95 % interval
 *   2 level of index-pair and subtest-pair differences: 1 .15, 0 .05
 *   3 level of ability-memory differences: 1 .05, 0 .01
 *   4 the ability score of the ability-memory discrepancies: the ZANT-III
 *     composite 0 VIQ, 1 PIQ, 2 FSIQ (2 at start-up)
 * The program stores 0 or 1 in options 1 to 3. Any other value of option 1
 * gives no interval (empty). Options 2 and 3 are the level at which critical
 * values are read and the level whose significance text carries a "*"; any
 * other value gives no critical value (empty text; the pairwise tests answer
 * 0) and marks no level, while the significance texts, which read both levels,
 * stay. Any other value of option 4 chooses no ability: every ability-memory
 * result is then empty.
 *
 * AgeGroup: the normative age band 0 to 12 (as for the ZANT-III record) of the
 * age from the case's date of birth to the MOX-III date of test. Without one
 * no scaled score exists, so every scaled score, index and composite below is
 * empty, while the reference-group scores, which need no age, remain.
 */

/* The 53 detail scores and the three date-of-test parts become MISSING; the options keep their values. */
K32_API void ResetMoxData(void);

/* The option's value (its low 16 bits); 0 for an option outside 0 to 4. */
K32_API int16_t GetMoxOptionValue(int32_t option);
/* Stores the value of an option and returns it; 0 and no change for an option outside 0 to 4. */
K32_API int32_t SetMoxOptionValue(int32_t option, int32_t value);
/* The option's text for its value: 0 the value as "%d"; 1 "90%" (nonzero) or
 * "95%" (zero); 2 ".15" or ".05"; 3 ".05" or ".01"; 4 "VIQ", "PIQ" or "FSIQ"
 * for 0, 1, 2 and empty for any other value. Empty for an option outside 0 to 4. */
K32_API K32Text GetMoxOption(int32_t option);

/* Date-of-test parts as "%d" of the stored value; a MISSING part reads "-999". */
K32_API K32Text GetMoxDateOfTestMonth(void);
K32_API K32Text GetMoxDateOfTestDay(void);
K32_API K32Text GetMoxDateOfTestYear(void);
/* Store a date-of-test part from a numeric text; no range check. */
K32_API void SetMoxDateOfTestMonth(const char* numericText);
K32_API void SetMoxDateOfTestDay(const char* numericText);
K32_API void SetMoxDateOfTestYear(const char* numericText);
/* "month/day/year" of the stored parts; a MISSING part prints as -999. Never empty. */
K32_API K32Text GetMoxDateOfTest(void);
/* 1 when the MOX-III date of test is a valid date, else 0. */
K32_API int32_t IsMoxDateOfTestValid(void);

/* The age from the date of birth to the MOX-III date of test: years, months
 * and days as "%d", each empty when MISSING (as for GetZantAgeYear). */
K32_API K32Text GetMoxAgeYear(void);
K32_API K32Text GetMoxAgeMonth(void);
K32_API K32Text GetMoxAgeDay(void);
/* The age as text, e.g. "34 years, 1 month" (zero months or days left out);
 * empty when the age is incomplete or outside 16 to 89 years. */
K32_API K32Text GetMoxAge(void);
/* The AgeGroup of that age, or MISSING. */
K32_API int32_t GetMoxAgeGroup(void);

/* The detail score as "%d"; empty when MISSING or for a detail outside 0 to 52. */
K32_API K32Text GetMoxDetailScore(int32_t detail);
/* Stores a detail score from a numeric text; the empty text (or null) clears
 * it. Returns 1 when stored, 0 when refused; a refusal changes nothing.
 * Refused: a detail outside 0 to 52, a value below 0 or above the detail's maximum. */
K32_API int32_t SetMoxDetailScore(int32_t detail, const char* numericText);
/* The derived raw scores as "%d" (learning slopes and contrasts may be
 * negative); empty when a score they need is MISSING or the index is bad. */
K32_API K32Text GetMoxPrimaryRawScore(int32_t subtest);
K32_API K32Text GetMoxAuditoryRawScore(int32_t score);
K32_API K32Text GetMoxSupplementalRawScore(int32_t score);

/* The fixed names above; empty for an index out of range. */
K32_API K32Text GetMoxDetailName(int32_t detail);
K32_API K32Text GetMoxPrimaryName(int32_t subtest);
K32_API K32Text GetMoxAuditoryName(int32_t score);
K32_API K32Text GetMoxSupplementalName(int32_t score);

/* ------------------------------------------------------------------------ */
/* MOX-III scores                                                            */
/* ------------------------------------------------------------------------ */

/* Indexes (the `index` argument, 0 to 7): sums of primary scaled scores (sn),
 * name (GetMoxPrimaryIndexName), largest sum:
 *    0 "Auditory Immediate"            s0 + s2                  38
 *    1 "Visual Immediate"              s1 + s3                  38
 *    2 "Immediate Memory"              s0 + s1 + s2 + s3        76
 *    3 "Auditory Delayed"              s6 + s8                  38
 *    4 "Visual Delayed"                s7 + s9                  38
 *    5 "Auditory Recognition Delayed"  s10                      19
 *    6 "General Memory"                s6 + s7 + s8 + s9 + s10  95
 *    7 "Working Memory"                s4 + s5                  38
 * Auditory process composites (the `composite` argument, 0 to 3), name
 * (GetMoxAuditoryCompositeName), value (an: auditory scaled score n):
 *    0 "Single Trial Learning"  a0 + a2
 *    1 "Learning Slope"         a1 + a3
 *    2 "Retention"              a4 + a5
 *    3 "Retrieval"              s10 - (s6 + s8) / 2 to the nearest whole number,
 *                               halves away from zero (-1.5 gives -2, 3.5 gives 4)
 * A sum or composite is empty when any scaled score in it is; nothing is prorated. */

/* The scaled score at the AgeGroup, "%d"; empty without a raw score, an
 * AgeGroup or a table entry. */
K32_API K32Text GetMoxPrimaryScaledScore(int32_t subtest);
K32_API K32Text GetMoxAuditoryScaledScore(int32_t score);
/* The reference-group score of the raw score, "%d"; needs no AgeGroup. */
K32_API K32Text GetMoxPrimaryRefGroup(int32_t subtest);
K32_API K32Text GetMoxAuditoryRefGroup(int32_t score);
/* As above for supplemental scores; always "NA" for scores 0 and 21. */
K32_API K32Text GetMoxSupplementalScaledScore(int32_t score);
K32_API K32Text GetMoxSupplementalRefGroup(int32_t score);
/* The percentile rank of the supplemental scaled (or reference-group) score
 * (" <1", ">99" or the rank, as for GetZantPR); for scores 0 and 21 the
 * percentage the table holds for the raw score at the AgeGroup (or in the
 * reference column), "%d". Empty when the score is. */
K32_API K32Text GetMoxSupplementalScaledScorePR(int32_t score);
K32_API K32Text GetMoxSupplementalRefGroupPR(int32_t score);

/* The index's sum of scaled scores, "%d". */
K32_API K32Text GetMoxPrimaryIndexSum(int32_t index);
/* The index score of that sum, "%d"; empty when the sum is, or is outside 1
 * to the largest sum, or the table has no score for it. */
K32_API K32Text GetMoxPrimaryIndex(int32_t index);
/* The percentile text of the sum as the table holds it ("<1", ">99" or the rank). */
K32_API K32Text GetMoxPrimaryIndexPercentile(int32_t index);
/* The interval text of the sum as the table holds it: the 90 % interval when
 * option 1 is 1, the 95 % interval when it is 0; empty for any other option
 * value, or when the sum or its table record is missing. */
K32_API K32Text GetMoxPrimaryIndexConfInterval(int32_t index);
/* The classification of the index score, as GetZantCompositeClassification. */
K32_API K32Text GetMoxPrimaryIndexClassification(int32_t index);

/* The composite's value, "%d", and its percentile, "%d". */
K32_API K32Text GetMoxAuditoryCompositeSum(int32_t composite);
K32_API K32Text GetMoxAuditoryCompositePercentile(int32_t composite);

/* The standard error of measurement of a primary subtest, or of an index, at
 * the AgeGroup; -999.0 for a bad index, without an AgeGroup or without a
 * table value. */
K32_API double GetMoxPrimarySubtestSemValue(int32_t subtest);
K32_API double GetMoxPrimaryIndexSemValue(int32_t index);
/* That SEM as "%0.2f"; empty when it is -999.0. */
K32_API K32Text GetMoxPrimarySubtestSem(int32_t subtest);
K32_API K32Text GetMoxPrimaryIndexSem(int32_t index);

/* The names above; empty for an index out of range. */
K32_API K32Text GetMoxPrimaryIndexName(int32_t index);
K32_API K32Text GetMoxAuditoryCompositeName(int32_t composite);

/* ------------------------------------------------------------------------ */
/* MOX-III comparisons                                                       */
/* ------------------------------------------------------------------------ */

/* Index pairs, compared in either order (the numbers of GetMoxNormPrimaryIndexDiff):
 * 0 Auditory Immediate-Visual Immediate (0, 1), 1 Auditory Immediate-Auditory
 * Delayed (0, 3), 2 Visual Immediate-Visual Delayed (1, 4), 3 Auditory
 * Delayed-Auditory Recognition Delayed (3, 5), 4 Auditory Delayed-Visual
 * Delayed (3, 4), 5 Immediate Memory-General Memory (2, 6), 6 Immediate
 * Memory-Working Memory (2, 7), 7 General Memory-Working Memory (6, 7). Any
 * other two indexes are no pair.
 *
 * Significance texts: with d the difference and c15, c05 its critical values
 * at .15 and .05, "ns" when |d| < c15, ".15" when |d| < c05, else ".05"; a
 * difference equal to a critical value reaches it. The level that option 2
 * chooses (1 .15, 0 .05) carries a "*", e.g. ".05*". Empty when d or a
 * critical value is missing. */

/* Index score of a minus index score of b, "%d", for any two indexes; empty
 * when either score is missing or an index is bad. */
K32_API K32Text GetMoxPrimaryIndexDiff(int32_t a, int32_t b);
/* The pair's critical value at the AgeGroup and the level of option 2, "%0.2f";
 * empty when a and b are no pair or the value is not available. */
K32_API K32Text GetMoxPrimaryIndexSig(int32_t a, int32_t b);
/* The significance text of the pair's difference, "*" after the level of option 2. */
K32_API K32Text GetMoxPrimaryIndexSigLevel(int32_t a, int32_t b);
/* The cumulative percentage of the pair's absolute difference, "%0.1f%%"
 * (e.g. "12.5%"); differences above 40 read the entry of 40. Empty when a and
 * b are no pair or a value is missing. */
K32_API K32Text GetMoxPrimaryIndexFreq(int32_t a, int32_t b);

/* 1 when the scaled scores of two different primary subtests differ by at
 * least their critical value at the level of option 2 (GetMoxNormPrimaryDiffSig),
 * else 0; also 0 for a bad or equal index, a missing scaled score or a missing
 * critical value. */
K32_API int16_t IsMoxPrimaryDiffSignificant(int32_t a, int32_t b);
/* The same test for two different entries (0 to 23) of the combined list of
 * primary subtests (Pn) and supplemental scores (Sn):
 *    0 P0, 1 S1, 2 P1, 3 P2, 4 P3, 5 S3, 6 S7, 7 P4, 8 P5, 9 S8, 10 S9, 11 S10,
 *   12 S11, 13 P6, 14 S12, 15 P7, 16 P8, 17 P10, 18 P9, 19 S15, 20 S16, 21 S18,
 *   22 S19, 23 S20
 * with the critical values of TAB_F4.TXT (level 1 .15 above the diagonal, level 0 .05 below). */
K32_API int16_t IsMoxPrimaryAndSupplementalDiffSignificant(int32_t a, int32_t b);
/* The primary or supplemental name of a combined-list entry; empty outside 0 to 23. */
K32_API K32Text GetMoxPrimaryAndSupplementalName(int32_t entry);

/* ------------------------------------------------------------------------ */
/* MOX-III ability-memory discrepancies                                      */
/* ------------------------------------------------------------------------ */

/* The ability score A is the ZANT-III score (GetZantCompositeIQIndex) of the
 * composite that option 4 names: 0 VIQ, 1 PIQ, 2 FSIQ. It is compared with
 * each index score M (argument `index`, 0 to 7) by two methods:
 *   predicted difference: P - M, P the index score predicted for A (TAB_B1.TXT
 *     to TAB_B3.TXT), with the critical values of TAB_B4.TXT to TAB_B6.TXT and
 *     the cut points of TAB_B7.TXT to TAB_B9.TXT;
 *   simple difference: A - M, with TAB_C1.TXT to TAB_C3.TXT and TAB_C4.TXT to TAB_C6.TXT.
 * A positive discrepancy means memory below ability. Computing A computes the
 * ZANT-III FSIQ, VIQ or PIQ sum and so rewrites the ZANT-III result flags.
 * With option 4 outside 0 to 2 every function below answers the empty text.
 *
 * Significance texts: with d the discrepancy and c05, c01 its critical values
 * at .05 and .01 at the AgeGroup, "ns" when |d| < c05, ".05" when |d| < c01,
 * else ".01"; the level that option 3 chooses (1 .05, 0 .01) carries a "*".
 * Empty when d or a critical value is missing.
 *
 * Base-rate bands: "NA" when d is below 1; otherwise, against the cut points
 * k1, k2, k3, k4, k5, k10, k15, k20, k25 (the discrepancy reached by 1, 2, ...
 * 25 % of the sample), tested in this order: "1%" when d >= k1; "1-2%" when
 * d > k2, "2%" when d = k2; "2-3%", "3%"; "3-4%", "4%"; "4-5%", "5%"; "5-10%",
 * "10%"; "10-15%", "15%"; "15-20%", "20%"; "20-25%", "25%"; else ">25%". EMPTY,
 * not "NA", when the discrepancy is missing (no ability chosen, no ability
 * score, no index score) or a cut point that the decision reaches is missing. */

/* P, the predicted index score, "%d". */
K32_API K32Text GetMoxPrimaryIndexPredMemPred(int32_t index);
/* P - M, "%d". */
K32_API K32Text GetMoxPrimaryIndexPredMemDiff(int32_t index);
/* The predicted-difference critical value at the AgeGroup and the level of option 3, "%0.2f". */
K32_API K32Text GetMoxPrimaryIndexPredMemSig(int32_t index);
/* The significance text of P - M. */
K32_API K32Text GetMoxPrimaryIndexPredMemSigLevel(int32_t index);
/* The base-rate band of P - M. */
K32_API K32Text GetMoxPrimaryIndexPredMemFreq(int32_t index);
/* A - M, "%d". */
K32_API K32Text GetMoxPrimaryIndexSimpDiffDiff(int32_t index);
/* The simple-difference critical value at the AgeGroup and the level of option 3, "%0.2f". */
K32_API K32Text GetMoxPrimaryIndexSimpDiffSig(int32_t index);
/* The significance text of A - M. */
K32_API K32Text GetMoxPrimaryIndexSimpDiffSigLevel(int32_t index);
/* The base-rate band of A - M. */
K32_API K32Text GetMoxPrimaryIndexSimpDiffFreq(int32_t index);

/* ------------------------------------------------------------------------ */
/* MOX-III data export                                                       */
/* ------------------------------------------------------------------------ */

/* Writes one comma-separated line for the current case to the file
 * `fileName`, opened with `mode`, then closes the file; modes, result and
 * field forms as for ExportZantData.
 *
 * The line: 173 fields, each followed by a comma (the last one included), then
 * a line feed:
 *    1-4     first name, middle initial, last name, ID
 *    5       date of birth as year, month and day digits (19390914)
 *    6       MOX-III date of test, the same form
 *    7       age at the MOX-III test as years, months and days digits (0320318)
 *    8       "F" for the sex value 0, else "M"
 *    9-11    examiner, education, ethnicity
 *    12-44   for each primary subtest 0 to 10: raw score, scaled score, reference-group score
 *    45      the ability name (GetMoxOption(4))
 *    46      the ability score; empty unless option 4 is 0, 1 or 2
 *    47-70   for each index 0 to 7: index score, predicted index score,
 *            predicted-difference significance text
 *    71-86   for each index 0 to 7: index score, simple-difference significance text
 *    87-104  for each auditory process score 0 to 5: raw, scaled, reference-group score
 *    105-173 for each supplemental score 0 to 22: raw score, scaled score,
 *            reference-group score; for scores 0 and 21 raw score and the two
 *            percentages (GetMoxSupplementalScaledScorePR, GetMoxSupplementalRefGroupPR)
 * Every value is the text its getter answers. An empty value leaves an empty
 * field; so does a date or age with a MISSING part. A comma, CR or LF inside a
 * text field is written as a blank.
 *
 * Returns 0 when the line was written and the file closed; -1 for a refused
 * mode, a null file name, or when the open, the write or the close fails. */
K32_API int16_t ExportMoxData(const char* fileName, const char* mode);

#ifdef __cplusplus
}
#endif

#endif /* KESTRIN32_H */
