/*
 * Answers print calls from preset values, counting the lookups and recording each document before
 * choosing its answer.
 */
#include "platform/PrintSystem.h"

namespace kestrin {

PrinterLookup ScriptedPrintSystem::DefaultPrinter() {
  ++lookups_;
  return lookup_;
}

PrintSubmission ScriptedPrintSystem::Submit(const QString& printer, const QString& title,
                                            const QByteArray& pdf) {
  submitted_.push_back({printer, title, pdf});
  // The document is already recorded, so size() - 1 is its own number: 0 for the first.
  if (const auto answer = answers_.find(submitted_.size() - 1); answer != answers_.end())
    return answer->second;
  if (outcome_ != PrintSubmission::Outcome::Taken) return {outcome_, 0, reason_};
  return {PrintSubmission::Outcome::Taken, ++jobsTaken_, QString()};
}

}  // namespace kestrin
