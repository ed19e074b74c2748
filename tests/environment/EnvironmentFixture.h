#pragma once
// What the environment tests share: a fresh copy of the shipped database, a
// state with the program texts and an air density, a main window that
// records what the editor asks of it, scripted message boxes and dialogs,
// and helpers to reach the editor's widgets by their object names.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>
#include <vector>

#include "common/SaveConflictDialog.h"
#include "common/WindowContext.h"
#include "environment/EnvironmentEditor.h"
#include "environment/EnvironmentRecord.h"
#include "environment/EnvironmentTabs.h"
#include "platform/DataConnection.h"
#include "platform/DataConnectionTempDb.h"
#include "platform/EntryField.h"
#include "platform/MessageBoxes.h"
#include "platform/ModalRunner.h"
#include "platform/TitleBand.h"
#include "support/NameListActions.h"
#include "support/OtherProgram.h"
#include "support/RecordingMainWindow.h"
#include "support/WindowTestSupport.h"

namespace kestrin::testing {

using test::Child;
using test::RecordingMainWindow;

// The entries of a name list, in the list's order.
inline QStringList ListItems(const QComboBox& combo) {
  QStringList items;
  for (int i = 0; i < combo.count(); ++i) items << combo.itemText(i);
  return items;
}

// One stored record: its forty texts in table order (a field without a
// value as an empty text).
using StoredTexts = QStringList;

class EnvironmentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QFile::exists(dbFile_));
    context_.DatabasePath = dbFile_.toStdString();
    context_.State.Texts.SuperscriptTwo = "\u00B2";
    context_.State.Texts.SuperscriptThree = "\u00B3";
    context_.State.EnvProp.Density[1][1] = 1.18512f;  // the density of air at 25 degrees C
    context_.Steps = &steps_;
  }

  // Loads the editor and shows it as the main window does.
  void OpenEditor() {
    editor_ = std::make_unique<EnvironmentEditor>(context_);
    ShowEditor();
  }

  // A later opening through the main window: a snapshot once the step was
  // accepted, the air-density labels, then the editor shown.
  void ShowEditor() {
    if (steps_.StepIconVisible(InputStep::Environment)) {
      editor_->StoreSnapshot();
    }
    editor_->SetAirDensityLabels();
    editor_->show();
    QApplication::setActiveWindow(editor_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor_.get()));
  }

  EnvironmentTabs& Tabs() const { return *Child<EnvironmentTabs>(*editor_, "propertyTabs"); }
  QComboBox* NameCombo() const { return Child<QComboBox>(*editor_, "environmentNameCombo"); }
  QPushButton* Button(const QString& name) const { return Child<QPushButton>(*editor_, name); }
  QLabel* Label(const QString& name) const { return Child<QLabel>(*editor_, name); }
  TitleBand* Band() const { return Child<TitleBand>(*editor_, "titleBand"); }
  QLineEdit* Box(const QString& name) const { return Child<QLineEdit>(*editor_, name); }
  QString Text(const QString& name) const { return Box(name)->text(); }
  void SetText(const QString& name, const QString& text) const { Box(name)->setText(text); }
  bool Highlighted(const QString& name) const { return Tabs().Entry(Box(name)).IsFault(); }
  QString Name() const { return NameCombo()->currentText(); }

  // A choice in the open name list, as a click on an item does it: the
  // first item of that text, or the one at index.
  // A name that is not listed is a fatal failure of the helper alone: call
  // it through ASSERT_NO_FATAL_FAILURE, so that the test ends there.
  void Pick(const QString& name) const {
    const int index = NameCombo()->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(index, 0) << name.toStdString();
    PickAt(index);
  }
  void PickAt(int index) const { test::ChooseEntry(*NameCombo(), index); }
  // The next save-conflict dialog answered with Change.
  void ChooseChange() {
    dialogs_.QueueAs<SaveConflictDialog>([](SaveConflictDialog& conflict) {
      Child<QRadioButton>(conflict, "changeOption")->setChecked(true);
      Child<QPushButton>(conflict, "okButton")->click();
    });
  }
  // Typing into the name box and leaving it.
  void TypeName(const QString& name) const {
    NameCombo()->setFocus();
    NameCombo()->setEditText(name);
    Button("okButton")->setFocus();
  }
  QString FocusName() const {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) return QString();
    if (focus->parentWidget() == NameCombo()) return QStringLiteral("environmentNameCombo");
    return focus->objectName();
  }

  // The value boxes in table order, as "areaEdit1" names.
  std::vector<QString> ValueBoxNames() const {
    std::vector<QString> names;
    for (QLineEdit* box : Tabs().ValueEdits()) names.push_back(box->objectName());
    return names;
  }
  // The name and the value texts the editor shows, as it hands them to its
  // database dialogs.
  EnvironmentDraft ShownTexts() const {
    EnvironmentDraft shown;
    shown[EnvironmentField::Name] = Name();
    for (EnvironmentField field : environments::ValueFields()) shown[field] = Tabs().Edit(field)->text();
    return shown;
  }
  QStringList BoxTexts() const {
    QStringList texts;
    for (QLineEdit* box : Tabs().ValueEdits()) texts << box->text();
    return texts;
  }

  // Every record in table order, read by a connection of the test's own.
  std::vector<StoredTexts> Table() const {
    DataConnection data(DataConnection::UniqueName(QStringLiteral("test")));
    data.Bind(dbFile_, environments::EnvironmentTable());
    const auto names = data.ReadNames(QStringLiteral("EnvName"));
    EXPECT_TRUE(names) << data.Error().toStdString();
    std::vector<StoredTexts> records;
    for (const StoredName& name : names.value_or(QList<StoredName>())) {
      const auto record = data.ReadRecord(name.Row);
      EXPECT_TRUE(record) << data.Error().toStdString();
      StoredTexts texts;
      for (int i = 0; i < kEnvironmentFieldCount; ++i)
        texts << (record ? record->Field(i).value_or(QVariant()).toString() : QString());
      records.push_back(texts);
    }
    return records;
  }
  // The stored record of a name, as the editor's comparison takes it.
  StoredRecord StoredRecordOf(const QString& name) const {
    DataConnection data(DataConnection::UniqueName(QStringLiteral("test")));
    data.Bind(dbFile_, environments::EnvironmentTable());
    const auto names = data.ReadNames(QStringLiteral("EnvName"));
    EXPECT_TRUE(names) << data.Error().toStdString();
    for (const StoredName& stored : names.value_or(QList<StoredName>())) {
      if (stored.Name != name) continue;
      const auto record = data.ReadRecord(stored.Row);
      EXPECT_TRUE(record) << data.Error().toStdString();
      return record.value_or(StoredRecord{});
    }
    ADD_FAILURE() << "no record " << name.toStdString();
    return {};
  }
  StoredTexts Stored(const QString& name) const {
    for (const StoredTexts& record : Table())
      if (record[0] == name) return record;
    ADD_FAILURE() << "no record " << name.toStdString();
    return {};
  }
  QStringList TableNames() const {
    QStringList names;
    for (const StoredTexts& record : Table()) names << record[0];
    return names;
  }

  // Runs one statement on the database copy behind the program's back.
  void Exec(const QString& sql) { db_.Exec(sql); }

  // Stores a copy of a record under another name, one value changed (its
  // position in the field table, past the name) when text is given.
  void CopyRecord(const QString& from, const QString& to, int position = 0, const QString& text = QString()) {
    QStringList columns, values;
    for (int i = 1; i < kEnvironmentFieldCount; ++i) {
      const QString column = environments::EnvironmentColumn(kEnvironmentFields[i].Id);
      columns << column;
      values << (i == position ? QStringLiteral("'%1'").arg(text) : column);
    }
    Exec(QStringLiteral(
             "INSERT INTO Environment (EnvName, %1) SELECT '%2', %3 FROM Environment WHERE EnvName = '%4'")
             .arg(columns.join(", "), to, values.join(", "), from));
  }

  // Another program holds the table in an exclusive transaction, until
  // Unlock.
  void Lock() { lock_.Take(dbFile_); }
  void Unlock() { lock_.Release(); }
  // What another program writes to the file behind the editor's back.
  void ByAnotherProgram(const QStringList& statements) { test::ByAnotherProgram(dbFile_, statements); }

  TempDatabase db_;
  const QString dbFile_ = db_.Path();
  test::FileLock lock_;
  WindowContext context_;
  RecordingMainWindow steps_;
  ScriptedMessages messages_;
  ModalScript dialogs_;
  std::unique_ptr<EnvironmentEditor> editor_;
};

}  // namespace kestrin::testing
