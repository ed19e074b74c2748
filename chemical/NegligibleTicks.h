#pragma once
// The "Negligible" rule of the half-lives, one for the chemical editor and
// the New Chemical dialog: which half-life shows its box ticked, the text a
// tick writes into the half-life's box and the text an untick puts back. A
// half-life of 1E+11 stands for no degradation. The ticks on show are the
// draft's (ChemicalDraft::Negligible); this keeps, by medium, the text each
// untick puts back. How a window shows that text and where the focus goes
// after a click are the window's own.

#include <QString>

#include <array>
#include <optional>

#include "common/ChemicalFieldTable.h"

namespace kestrin {

class NegligibleTicks {
 public:
  static constexpr double kHalfLife = 1E+11;

  // The text a tick writes, which a picked record also shows for a stored
  // 1E+11: the value as the program formats it ("1.00E+11").
  static QString Text();

  // A half-life typed into its box ticks it from 1E+11 up.
  static bool TicksAsTyped(const QString& text);
  // A stored half-life ticks its box only at exactly 1E+11; one that holds
  // no value ticks nothing. The text form is the stored value as shown.
  static bool TicksAsStored(std::optional<double> value);
  static bool TicksAsStored(const QString& shownText);

  // A half-life typed into the box of a medium, 1 to kHalfLifeCount: whether
  // it ticks; a text that does not tick is what an untick puts back.
  bool Typed(int medium, const QString& text);
  // A click that ticks: the text it replaces, whatever its value, is what an
  // untick puts back. Gives the text the tick writes.
  QString Tick(int medium, const QString& replaced);
  // The text an untick of the medium's box puts back.
  const QString& UntickText(int medium) const { return untickTexts_[medium]; }
  // The half-life on show becomes what an untick puts back: nothing where
  // its box is ticked.
  void KeepShown(int medium, bool ticked, const QString& text);

 private:
  std::array<QString, kHalfLifeCount + 1> untickTexts_;  // by medium
};

}  // namespace kestrin
