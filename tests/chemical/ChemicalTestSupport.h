#pragma once
// What the chemical tests share: a fresh copy of the shipped database, a state
// with the program texts, a main window double that records the step
// protocol, scripted message boxes and dialogs, and helpers that act on the
// editor as a person would.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <algorithm>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "chemical/ChemicalEditor.h"
#include "chemical/NegligibleCheckBox.h"
#include "common/SaveConflictDialog.h"
#include "common/WindowContext.h"
#include "platform/DataConnectionTempDb.h"
#include "platform/EntryField.h"
#include "platform/MessageBoxes.h"
#include "platform/ModalRunner.h"
#include "platform/NumberEdit.h"
#include "platform/TitleBand.h"
#include "support/NameListActions.h"
#include "support/OtherProgram.h"
#include "support/PrintQString.h"
#include "support/RecordingMainWindow.h"
#include "support/WindowTestSupport.h"

namespace kestrin::chemtest {

using test::RecordingMainWindow;

// The widgets of a chemical window by their object names.
inline QLineEdit* Edit(const QWidget& window, const QString& name) {
  return test::Child<QLineEdit>(window, name);
}
inline QLabel* Label(const QWidget& window, const QString& name) { return test::Child<QLabel>(window, name); }
inline QPushButton* Button(const QWidget& window, const QString& name) {
  return test::Child<QPushButton>(window, name);
}
inline QGroupBox* Group(const QWidget& window, const QString& name) {
  return test::Child<QGroupBox>(window, name);
}
inline QRadioButton* Option(const QWidget& window, const QString& name) {
  return test::Child<QRadioButton>(window, name);
}
inline TitleBand* Title(const QWidget& window) {
  return test::Child<TitleBand>(window, QStringLiteral("titleBand"));
}
inline QComboBox* NameCombo(const QWidget& window) {
  return test::Child<QComboBox>(window, QStringLiteral("chemicalNameCombo"));
}
// The half-life edit and "Negligible" box of medium i, 1..7.
inline NumberEdit* HalfLifeEdit(const QWidget& window, int i) {
  return test::Child<NumberEdit>(window, QStringLiteral("halfLifeEdit%1").arg(i));
}
inline NegligibleCheckBox* NegligibleCheck(const QWidget& window, int i) {
  return test::Child<NegligibleCheckBox>(window, QStringLiteral("negligibleCheck%1").arg(i));
}
// The partitioning edit k of type 1, 2 or 3, from 0.
inline QLineEdit* TypeEdit(const QWidget& window, int type, int k) {
  static const char* const kRows[] = {"", "typeOneEdit", "typeTwoEdit", "typeThreeEdit"};
  return Edit(window, QLatin1String(kRows[type]) + QString::number(k));
}
inline std::vector<QLineEdit*> HalfLifeEdits(const QWidget& window) {
  std::vector<QLineEdit*> edits;
  for (int i = 1; i <= kHalfLifeCount; ++i) edits.push_back(HalfLifeEdit(window, i));
  return edits;
}
inline std::vector<QLineEdit*> TypeEdits(const QWidget& window, int type) {
  std::vector<QLineEdit*> edits;
  for (int k = 0; k < (type == 1 ? 4 : 6); ++k) edits.push_back(TypeEdit(window, type, k));
  return edits;
}

// The statement that copies the records of source (a table and its
// condition) into "Chemicals": the name bound, every other column from the
// field table, those of the fields in own bound in the table's order.
inline QString CopyStatement(const QString& source, const std::vector<ChemicalField>& own) {
  QStringList columns = {QStringLiteral("ChemName"), QStringLiteral("Type")};
  QStringList sources = {QStringLiteral("?"), QStringLiteral("Type")};
  for (const ChemicalFieldEntry& entry : kChemicalFields) {
    columns << QLatin1String(entry.Column);
    const bool bound = std::find(own.begin(), own.end(), entry.Id) != own.end();
    sources << (bound ? QStringLiteral("?") : QLatin1String(entry.Column));
  }
  return QStringLiteral("INSERT INTO Chemicals (%1) SELECT %2 FROM %3")
      .arg(columns.join(QStringLiteral(", ")), sources.join(QStringLiteral(", ")), source);
}

// Writes into every empty box of a chemical dialog a text its check passes,
// by the field table, so that a dialog filled by hand for a test stays
// complete when a field joins the table.
inline void FillEmptyBoxes(const QWidget& dialog) {
  for (const ChemicalFieldEntry& entry : kChemicalFields) {
    QLineEdit* box = test::Child<QLineEdit>(dialog, WidgetName(entry, "Edit"));
    if (!box->text().isEmpty()) continue;
    switch (entry.Rule) {
      case ChemicalCheck::AboveAbsoluteZero:
        box->setText(QStringLiteral("20"));
        break;
      case ChemicalCheck::CoefficientOrZero:
        box->setText(QStringLiteral("0"));
        break;
      default:
        box->setText(QStringLiteral("1"));
        break;
    }
  }
}

class ChemicalTest : public ::testing::Test {
 public:
  ChemicalTest() {
    context.DatabasePath = db.Path().toStdString();
    context.State.Texts.DegreeSign = "\u00B0";
    context.State.Texts.SuperscriptThree = "\u00B3";
    context.Steps = &steps;
  }

  // Loads the editor and shows it, as the main window's first opening does.
  ChemicalEditor& OpenEditor() {
    editor = std::make_unique<ChemicalEditor>(context);
    editor->show();
    return *editor;
  }

  // A later opening by the main window: a store request once the chemical
  // step has been accepted, then the editor shown.
  void ReopenEditor() {
    if (steps.StepIconVisible(InputStep::Chemical)) {
      editor->StoreSnapshot();
    }
    editor->show();
  }

  // A pick in the open name list, as a click on the entry does: the first
  // entry of that name, or the entry at index.
  // A name that is not listed is a fatal failure of the helper alone: call
  // it through ASSERT_NO_FATAL_FAILURE, so that the test ends there.
  void Pick(const QString& name) {
    const int index = NameCombo(*editor)->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(index, 0) << name.toStdString();
    PickAt(index);
  }
  void PickAt(int index) { test::ChooseEntry(*NameCombo(*editor), index); }

  // The next save-conflict dialog answered with Change.
  void ChooseChange() {
    modals.QueueAs<SaveConflictDialog>([](SaveConflictDialog& d) {
      Option(d, "changeOption")->setChecked(true);
      Button(d, "okButton")->click();
    });
  }

  // Everything the editor shows of a chemical: name, type, every box and
  // every tick, each as "control=text".
  QStringList EditorTexts() const {
    QComboBox* nameCombo = NameCombo(*editor);
    QStringList texts = {
        QStringLiteral("name=") + nameCombo->currentText(),
        QStringLiteral("type=") + Label(*editor, QStringLiteral("chemicalTypeLabel"))->text()};
    for (QLineEdit* box : editor->findChildren<QLineEdit*>()) {
      if (box->parent() != nameCombo) texts << box->objectName() + u'=' + box->text();
    }
    for (int i = 1; i <= kHalfLifeCount; ++i)
      texts << QStringLiteral("negligibleCheck%1=%2")
                   .arg(i)
                   .arg(NegligibleCheck(*editor, i)->isChecked() ? 1 : 0);
    return texts;
  }

  // Adds a copy of the stored chemical named from under name, with numbers
  // of its own for the fields given; every column comes from the field table,
  // so that a field added to the table is copied too.
  void InsertCopy(const QString& from, const QVariant& name,
                  const std::vector<std::pair<ChemicalField, double>>& numbers = {}) {
    std::vector<ChemicalField> own;
    QVariantList values = {name};
    for (const ChemicalFieldEntry& entry : kChemicalFields) {
      const auto number = std::find_if(numbers.begin(), numbers.end(),
                                       [&](const auto& given) { return given.first == entry.Id; });
      if (number == numbers.end()) continue;
      own.push_back(entry.Id);
      values << number->second;
    }
    values << from;
    QSqlQuery insert(db.Side());
    insert.prepare(CopyStatement(QStringLiteral("Chemicals WHERE ChemName = ?"), own));
    for (const QVariant& value : values) insert.addBindValue(value);
    EXPECT_TRUE(insert.exec()) << insert.lastError().text().toStdString();
  }

  // Another program holds the whole file in an exclusive transaction, so that
  // every read and write of the editor fails after its short wait.
  void LockTable() { lock_.Take(db.Path()); }
  void ReleaseTable() { lock_.Release(); }
  // What another program writes to the file behind the editor's back.
  void ByAnotherProgram(const QStringList& statements) { test::ByAnotherProgram(db.Path(), statements); }

  // Replaces a box's text as typing does.
  static void Type(QLineEdit* box, const QString& text) {
    box->selectAll();
    if (text.isEmpty())
      QTest::keyClick(box, Qt::Key_Delete);
    else
      QTest::keyClicks(box, text);
  }
  void TypeName(const QString& name) {
    QLineEdit* line = NameCombo(*editor)->lineEdit();
    line->selectAll();
    if (name.isEmpty())
      QTest::keyClick(line, Qt::Key_Delete);
    else
      QTest::keyClicks(line, name);
  }

  QWidget* Focused() const { return editor->focusWidget(); }

  QStringList ListedNames() const {
    QStringList names;
    const QComboBox* nameCombo = NameCombo(*editor);
    for (int i = 0; i < nameCombo->count(); ++i) names << nameCombo->itemText(i);
    return names;
  }

  testing::TempDatabase db;
  WindowContext context;
  RecordingMainWindow steps;
  ScriptedMessages messages;
  ModalScript modals;
  std::unique_ptr<ChemicalEditor> editor;

 private:
  test::FileLock lock_;
};

}  // namespace kestrin::chemtest
