#pragma once
// The ways a person leaves a save-conflict dialog that do what its Cancel
// does: the Cancel button, Esc wherever the focus is and the window's close;
// Enter, pressed first, answers nothing.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

#include <functional>
#include <vector>

#include "common/SaveConflictDialog.h"
#include "support/WindowTestSupport.h"

namespace kestrin::test {

struct ConflictWayOut {
  const char* Label;
  std::function<void(SaveConflictDialog&)> Leave;
};

// Enter on the focused widget leaves the dialog up and chooses nothing.
inline void ExpectEnterAnswersNothing(SaveConflictDialog& dialog) {
  QTest::keyClick(FocusOf(dialog), Qt::Key_Return);
  EXPECT_TRUE(dialog.isVisible()) << "Enter on " << FocusOf(dialog)->objectName().toStdString();
  EXPECT_FALSE(dialog.Choice().has_value());
}

inline std::vector<ConflictWayOut> ConflictWaysOutAsCancel() {
  return {
      {"Cancel", [](SaveConflictDialog& d) { Child<QPushButton>(d, "cancelButton")->click(); }},
      {"Esc where the focus opens",
       [](SaveConflictDialog& d) {
         ExpectEnterAnswersNothing(d);
         QTest::keyClick(FocusOf(d), Qt::Key_Escape);
       }},
      {"Esc in the new name box, RENAME chosen",
       [](SaveConflictDialog& d) {
         Child<QRadioButton>(d, "renameOption")->click();
         auto* box = Child<QLineEdit>(d, "newNameEdit");
         box->setFocus();
         QTest::keyClicks(box, "Elsewhere");
         ExpectEnterAnswersNothing(d);
         QTest::keyClick(box, Qt::Key_Escape);
       }},
      {"the window's close", [](SaveConflictDialog& d) { d.windowHandle()->close(); }},
  };
}

}  // namespace kestrin::test
