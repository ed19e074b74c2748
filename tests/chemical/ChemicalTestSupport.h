#pragma once
// What the chemical tests share: a fresh copy of the shipped database, a state
// with the program texts, a main window double that records the step
// protocol, scripted message boxes and dialogs, and helpers that act on the
// editor as a person would.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <ostream>
#include <vector>

#include "chemical/NegligibleCheckBox.h"
#include "chemical/ChemicalEditor.h"
#include "support/RecordingMainWindow.h"
#include "platform/DataConnectionTempDb.h"
#include "platform/EntryField.h"
#include "platform/MessageBoxes.h"
#include "platform/ModalRunner.h"
#include "common/WindowContext.h"

// Texts in test failures as text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace kestrin::chemtest {

using test::RecordingMainWindow;

class ChemicalTest : public ::testing::Test {
 public:
  ChemicalTest() {
    app.State.Sim.DBName = db.Path().toStdString();
    app.State.Texts.DegreeSign = "\u00B0";
    app.State.Texts.SuperscriptThree = "\u00B3";
    app.Main = &steps;
  }

  // Loads the editor and shows it, as the main window's first opening does.
  ChemicalEditor& OpenEditor() {
    editor = std::make_unique<ChemicalEditor>(app);
    editor->show();
    return *editor;
  }

  // A later opening by the main window: a store request once the chemical
  // step has been accepted, then the editor shown.
  void ReopenEditor() {
    if (steps.StepIconVisible(2)) {
            editor->StoreSnapshot();
    }
    editor->show();
  }

  // A pick in the name list, as a click on the entry does: the first entry
  // of that name, or the entry at index.
  void Pick(const QString& name) {
    const int index = editor->cbochemname->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(index, 0) << name.toStdString();
    PickAt(index);
  }
  void PickAt(int index) {
    QComboBox* box = editor->cbochemname;
    box->setCurrentIndex(index);
    emit box->activated(index);
  }

  // Everything the editor shows of a chemical: name, type, every box and
  // every tick, each as "control=text".
  QStringList EditorTexts() const {
    QStringList texts = {QStringLiteral("name=") + editor->cbochemname->currentText(),
                         QStringLiteral("type=") + editor->Label4->text()};
    for (QLineEdit* box : editor->findChildren<QLineEdit*>()) {
      if (box->parent() != editor->cbochemname) texts << box->objectName() + u'=' + box->text();
    }
    for (int i = 1; i <= 7; ++i) texts << QStringLiteral("chkHL%1=%2").arg(i).arg(editor->chkHL[i]->Value());
    return texts;
  }

  // Another program holds the whole file in an exclusive transaction, so that
  // every read and write of the editor fails after its short wait.
  void LockTable() { db.Exec(QStringLiteral("BEGIN EXCLUSIVE")); }
  void ReleaseTable() { db.Exec(QStringLiteral("ROLLBACK")); }

  // Replaces a box's text as typing does.
  static void Type(QLineEdit* box, const QString& text) {
    box->selectAll();
    if (text.isEmpty())
      QTest::keyClick(box, Qt::Key_Delete);
    else
      QTest::keyClicks(box, text);
  }
  void TypeName(const QString& name) {
    QLineEdit* line = editor->cbochemname->lineEdit();
    line->selectAll();
    if (name.isEmpty())
      QTest::keyClick(line, Qt::Key_Delete);
    else
      QTest::keyClicks(line, name);
  }

  QWidget* Focused() const { return editor->focusWidget(); }

  QStringList ListedNames() const {
    QStringList names;
    for (int i = 0; i < editor->cbochemname->count(); ++i) names << editor->cbochemname->itemText(i);
    return names;
  }

  testing::TempDatabase db;
  WindowContext app;
  RecordingMainWindow steps;
  ScriptedMessages messages;
  ModalScript modals;
  std::unique_ptr<ChemicalEditor> editor;
};

}  // namespace kestrin::chemtest
