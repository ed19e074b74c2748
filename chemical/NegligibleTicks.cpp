/*
 * Compares half-lives with the 1E+11 limit and keeps one text per medium for an untick; Typed,
 * Tick and KeepShown overwrite it.
 */
#include "chemical/NegligibleTicks.h"

#include "model/NumberText.h"

namespace kestrin {

QString NegligibleTicks::Text() { return QString::fromStdString(FormatNumber(kHalfLife)); }

// A text too large for a double reads as no number and ticks nothing.
bool NegligibleTicks::TicksAsTyped(const QString& text) {
  const std::optional<double> number = LeadingNumber(text.toStdString());
  return number && *number >= kHalfLife;
}

// An empty optional equals no number, so a missing value gives false.
bool NegligibleTicks::TicksAsStored(std::optional<double> value) { return value == kHalfLife; }

bool NegligibleTicks::TicksAsStored(const QString& shownText) {
  return TicksAsStored(LeadingNumber(shownText.toStdString()));
}

bool NegligibleTicks::Typed(int medium, const QString& text) {
  const bool ticks = TicksAsTyped(text);
  // A ticking text leaves the slot alone: Typed with "500" and then "2E+11" still keeps "500".
  if (!ticks) untickTexts_[medium] = text;
  return ticks;
}

QString NegligibleTicks::Tick(int medium, const QString& replaced) {
  untickTexts_[medium] = replaced;
  return Text();
}

void NegligibleTicks::KeepShown(int medium, bool ticked, const QString& text) {
  untickTexts_[medium] = ticked ? QString() : text;
}

}  // namespace kestrin
