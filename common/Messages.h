#pragma once
// The message catalogue of the input checks and the database dialogs: the
// captions, texts and styles of their message boxes. The texts keep their
// line breaks exactly as written: mostly CR LF, a lone LF in MsgZero and
// LF CR in the two add-permanently reminders.

#include <QString>

namespace kestrin::messages {

// Styles: one OK button with the exclamation or the information icon.
inline constexpr int StyleExclamation = 48;
inline constexpr int StyleInformation = 64;

// Titles.
extern const QString TitleIncomplete;
extern const QString TitleZero;
extern const QString TitleNegative;
extern const QString TitleNotValid;
extern const QString TitleNonNumeric;
extern const QString TitleBounds;
extern const QString TitleTotalZero;
extern const QString TitleSaveToDB;
extern const QString TitleCannotSaveChem;
extern const QString TitleCannotSaveEnv;
extern const QString TitleNoType;
extern const QString TitleNotFinite;

// Texts.
extern const QString MsgIncomplete;
extern const QString MsgZero;
extern const QString MsgNonNumeric;
extern const QString MsgNegative;
extern const QString MsgExponent;
extern const QString MsgAbsoluteZero;
extern const QString MsgAtLeastOne;
extern const QString MsgLogKow;
extern const QString MsgHalfLife;
extern const QString MsgResTime;
extern const QString MsgOrgCarb;
extern const QString MsgZeroToOne;
extern const QString MsgVolFract;
extern const QString MsgLipid;
extern const QString MsgWaterArea;
extern const QString MsgChemExists;
extern const QString MsgEnvExists;
// An addition's refusal at its write: another program stored the name since
// the editor's search.
extern const QString MsgChemStoredMeanwhile;
extern const QString MsgEnvStoredMeanwhile;
extern const QString MsgAddChemPermanently;
extern const QString MsgAddEnvPermanently;
extern const QString MsgNoType;
extern const QString MsgNotFinite;
// A text field's text longer than its field takes.
QString MsgTooLong(int maxLength);

}  // namespace kestrin::messages
