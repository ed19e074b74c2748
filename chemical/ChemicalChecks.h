#pragma once
// The input checks of the shared chemical fields, in the field table's order
// (molar mass, data temperature, the partitioning data of the chosen type,
// the seven half-lives) but for the type-2 and type-3 coefficients, checked
// in the order of their boxes. Each reports the first fault it finds (the box
// highlighted and, but for an empty box, emptied; the message; the focus) and
// tests nothing more. The window that runs them records the fault in its
// input check record.

#include "chemical/ChemicalsTable.h"
#include "common/ChemicalSnapshot.h"

class QLineEdit;
class QString;

namespace kestrin {

class ChemicalFields;

class ChemicalChecks {
 public:
  // The two dialogs word the same rules in their own order:
  // - the editor reads the molar mass's sign from the whole text, and checks
  //   each type-1 box in full before the next one, the sign before the zero;
  // - the New Chemical dialog checks every type-1 box for a number before the
  //   sign, zero and log Kow rules, the zero before the sign, and reads the
  //   type-3 sign from the whole text.
  enum class Rules { Editor, NewChemical };

  ChemicalChecks(const ChemicalFields& fields, Rules rules);

  // Every check of the fields in order, the partitioning data of type 1, 2 or
  // 3 (none for no type). True when all pass.
  bool Run(ChemicalType type);

 private:
  bool CheckMolarMass();
  bool CheckTemperature();
  bool CheckTypeOneEditor();
  bool CheckTypeOneNewChemical();
  // Where a sign test reads the sign: from the number the check read (the
  // leading number), or from the whole text as a decimal number, which reads
  // a text with trailing characters as 0 and so passes it.
  enum class SignOf { LeadingNumber, DecimalText };

  // A box of type 2 or 3: a number, not negative, and not 0 but for the
  // air-water and water-air ratios.
  bool CheckPartitionCoefficients(chemicals::BoxGroup group, SignOf sign);
  bool CheckHalfLives();
  bool Fault(QLineEdit* edit, const QString& title, const QString& message);

  const ChemicalFields& fields_;
  const Rules rules_;
};

}  // namespace kestrin
