/*
 * Defines the captions and texts that message boxes show, as constants built once at program
 * start, plus one text completed on each call. The header's extern declarations must come first: a
 * const object at namespace scope is otherwise private to its source file, and other files would
 * not link. C++ sets no start-up order between source files, so another file's global initialiser
 * must not read these strings. The checks' limits stand here as plain words, so a changed limit
 * needs its text changed too.
 */
#include "common/Messages.h"

namespace kestrin::messages {
const QString TitleIncomplete = QStringLiteral("Incomplete Field");
const QString TitleZero = QStringLiteral("Zero Not Permitted");
const QString TitleNegative = QStringLiteral("Negative Value Detected");
const QString TitleNotValid = QStringLiteral("Not Valid Entry");
const QString TitleNonNumeric = QStringLiteral("Non-numeric Not Permitted");
const QString TitleBounds = QStringLiteral("Outside Reasonable Bounds");
const QString TitleTotalZero = QStringLiteral("Total Must Exceed Zero");
const QString TitleSaveToDB = QStringLiteral("Save to Database");
const QString TitleCannotSaveChem = QStringLiteral("Cannot Save Current Chemical");
const QString TitleCannotSaveEnv = QStringLiteral("Cannot Save Current Environment");
const QString TitleNoType = QStringLiteral("No Chemical Type");
const QString TitleNotFinite = QStringLiteral("Compute");

const QString MsgIncomplete = QStringLiteral(
    "The highlighted field has not\r\n"
    "been completed.");
const QString MsgZero = QStringLiteral(
    "The highlighted field may not hold\n"
    "a zero value.");
const QString MsgNonNumeric = QStringLiteral(
    "The highlighted field contains a non-numeric\r\n"
    "character.  Please enter a number.");
const QString MsgNegative = QStringLiteral(
    "The highlighted field must not be given a negative value.\r\n"
    "Please enter a positive value.");
// Speaks of the exponent's absolute value, so the one text fits both 1e+999 and 1e-999.
const QString MsgExponent =
    QStringLiteral("The absolute value of the exponent is too large.  Please enter a reasonable value.");
// The degree sign is written as an escape so that it does not depend on the encoding in which this
// source file is saved.
const QString MsgAbsoluteZero = QStringLiteral(
    "The data temperature must be above absolute zero (-273.15 \u00B0C).\r\n"
    "Please enter a higher temperature.");
const QString MsgAtLeastOne = QStringLiteral(
    "At least one of the fields on this form\r\n"
    "       must be greater than zero.      \r\n"
    "Please enter at least one positive value.");
// The box takes the logarithm: a Kow of 1000 is entered as 3, while 1000 itself lies far above the
// limit of 12.
const QString MsgLogKow = QStringLiteral(
    "The value entered for the Log Kow is\r\n"
    "outside reasonable bounds. This \r\n"
    "value should fall between -3 and +12.\r\n"
    "Note that this value is the logarithm\r\n"
    "of \"Kow\". Please enter a valid number.");
// First-order decay has the rate ln 2 / half-life, so 1e+11 gives about 7e-12, practically none,
// while zero would divide by zero.
const QString MsgHalfLife = QStringLiteral(
    "If there is no degradation, this corresponds to an\r\n"
    "infinitely long half-life. (Use a value of 1e+11,\r\n"
    "for example). Zero implies an infinitely fast\r\n"
    "degradtion.");
// Flow is volume divided by residence time, so a huge time stands for no flow and zero has no
// finite flow.
const QString MsgResTime = QStringLiteral(
    "If there is no flow, this corresponds to an\r\n"
    "infinitely long residence time. (Use a value\r\n"
    "of 1e+11, for example). Zero implies an\r\n"
    "infinitely fast flow.");
const QString MsgOrgCarb = QStringLiteral(
    "The organic carbon content must\r\n"
    "    be between zero and one.");
const QString MsgZeroToOne = QStringLiteral(
    "The value entered for the highlighted exceeds a\r\n"
    "valid range. A valid range is between 0 and\r\n"
    "1. Please reenter a numeric value.");
// Both conditions are needed: 1.2 and -0.2 add to 1, yet neither lies between 0 and 1.
const QString MsgVolFract = QStringLiteral(
    "The volume fractions for subcompartments must\r\n"
    "add to 1 with each value being between 0 and 1.");
const QString MsgLipid = QStringLiteral(
    "The fish lipid content must\r\n"
    "  be between zero and one.");
const QString MsgWaterArea = QStringLiteral(
    "The area of water must not\r\n"
    "be greater than the area of air.");
const QString MsgChemExists = QStringLiteral(
    "This chemical already exists\r\n"
    "in the Chemical Database.");
const QString MsgEnvExists = QStringLiteral(
    "This environment already exists\r\n"
    "in the Database.");
// Adjacent literals join with nothing between them, so the space ending a piece keeps its last
// word apart from the next.
const QString MsgChemStoredMeanwhile = QStringLiteral(
    "Another program stored a chemical of this name in the Chemical Database after the name was "
    "looked for.");
const QString MsgEnvStoredMeanwhile = QStringLiteral(
    "Another program stored an environment of this name in the Environment Database after the name "
    "was looked for.");
const QString MsgAddChemPermanently = QStringLiteral(
    "If you wish to add this chemical permanently\r\n"
    "to the Chemical database, you must click on\n\r"
    "the \"Save\" key under \"Database Operations\" ");
const QString MsgAddEnvPermanently = QStringLiteral(
    "If you wish to add this environment permanently\r\n"
    "to the Environment database, you must click on\n\r"
    "the \"Save\" key under \"Database Operations\" ");
const QString MsgNoType = QStringLiteral(
    "No chemical type is shown.\r\n"
    "Please choose a chemical of type 1, 2 or 3.");
const QString MsgNotFinite = QStringLiteral("The model could not compute finite results for these inputs.");

// A function because the limit varies by field: 40 gives "at most 40 characters". A field table's
// 0 means no limit, so it must not be passed here.
QString MsgTooLong(int maxLength) {
  return QStringLiteral("This entry takes at most %1 characters.\r\nPlease shorten it.").arg(maxLength);
}

}  // namespace kestrin::messages
