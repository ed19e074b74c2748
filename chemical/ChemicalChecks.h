#pragma once
// The input checks of the shared chemical fields, each field's rule as the
// field table names it, in the order of the rows (the properties, the
// partitioning data of the chosen type, the half-lives) and of the boxes in
// each row. Each reports the first fault it finds (the box highlighted and,
// but for an empty box, emptied; the message; the focus) and tests nothing
// more. The window that runs them records the fault in its input check
// record.

#include <optional>

#include "common/ChemicalSnapshot.h"
#include "common/FieldChecks.h"

class QLineEdit;
class QString;

namespace kestrin {

class ChemicalFields;

class ChemicalChecks {
 public:
  // The two dialogs word the same rules in their own order:
  // - the editor reads the molar mass's sign from the whole text, checks
  //   each type-1 box in full before the next one and tests a positive
  //   field's sign before its zero;
  // - the New Chemical dialog checks every type-1 box for a number before
  //   any rule, tests a positive field's zero before its sign and reads the
  //   sign of a type-3 coefficient from the whole text.
  enum class Dialog { Editor, NewChemical };

  ChemicalChecks(const ChemicalFields& fields, Dialog dialog);

  // Every check of the fields in order, the partitioning data of type 1, 2 or
  // 3 (none for no type). True when all pass.
  bool Run(ChemicalType type);

 private:
  // Whether a field's number check is still to come or has already passed
  // (the New Chemical dialog checks every type-1 box for a number first).
  enum class NumberCheck { Pending, Passed };

  // The field's rule, after its number check while that is pending.
  bool Check(ChemicalField field, NumberCheck numberCheck);

  const ChemicalFields& fields_;
  const Dialog dialog_;
};

// The fault the rule of a field's entry finds in a number that has passed
// the number check; none when it passes. wholeText is the box's whole text
// read as one decimal number (0 where it is none), whose sign a few rules
// test instead (see Dialog); the case files' reader gives the number itself.
std::optional<FieldFault> ChemicalRuleFault(const ChemicalFieldEntry& entry, double number, double wholeText,
                                            ChemicalChecks::Dialog dialog);

}  // namespace kestrin
