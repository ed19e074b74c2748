// The one-line boxes (the simulation identifier and comments of the first
// step and of the print dialog, the names of both editors and both New
// dialogs, and the new name of the save-conflict dialog): a line break pasted
// into one is a blank, as the box shows it, and that blank is what the window
// hands on, so that the state, and with it the export file, holds what the box
// showed.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <string>
#include <type_traits>

#include "app/RecordWindowsProgram.h"
#include "chemical/ChemicalEditor.h"
#include "chemical/NewChemicalDialog.h"
#include "common/SaveConflictDialog.h"
#include "dialogs/SimulationIdDialog.h"
#include "environment/EnvironmentEditor.h"
#include "environment/NewEnvironmentDialog.h"
#include "platform/NumberEdit.h"
#include "platform/PrintTarget.h"
#include "report/PrintDialog.h"
#include "support/WindowTestSupport.h"

namespace kestrin::test {
namespace {

using Program = RecordWindowsProgram;

// What a person does in the box: pastes a text over what it holds.
using Edit = std::function<void(QLineEdit&)>;

// The box's text box: the line edit itself, or a name box's editable text.
QLineEdit& TextBoxOf(QWidget& window, const QString& name) {
  if (auto* combo = window.findChild<QComboBox*>(name)) return *combo->lineEdit();
  return *Child<QLineEdit>(window, name);
}

// Gives every number box of "to" the text of the box of the same name in "from":
// a New dialog filled with what the editor shows, which its checks accept.
void CopyNumberBoxes(const QWidget& from, QWidget& to) {
  for (NumberEdit* box : to.findChildren<NumberEdit*>()) {
    if (const auto* shown = from.findChild<NumberEdit*>(box->objectName())) box->setText(shown->text());
  }
}

std::string Utf8(const QString& text) { return text.toStdString(); }

struct OneLineBox {
  const char* name;
  // Opens the box's window as the program does, lets the person edit the box,
  // accepts the window as a person would, and returns what reached the state
  // (or, for the save-conflict dialog, the new name it hands the editor).
  std::function<std::string(Program&, const Edit&)> use;
};

std::string UseSimulationId(Program& p, const char* box, const Edit& edit) {
  SimulationIdDialog dialog(p.App());
  edit(TextBoxOf(dialog, box));
  Child<QPushButton>(dialog, "okButton")->click();
  return std::string(box) == "simulationIdEdit" ? p.App().State.Sim.SimID : p.App().State.Sim.SimComments;
}

// The print dialog hands its texts to the state once a printout is made.
std::string UsePrintDialog(Program& p, const char* box, const Edit& edit) {
  QTemporaryDir dir;
  PrintTargetOverride target(dir.filePath("tables.pdf"));
  PrintDialog dialog(p.App());
  p.modals.QueueAs<PrintDialog>([&](PrintDialog& d) {
    edit(TextBoxOf(d, box));
    Child<QCheckBox>(d, "printoutCheck0")->setChecked(true);
    Child<QPushButton>(d, "printButton")->click();
  });
  RunModal(dialog);
  EXPECT_EQ(target.JobsBegun(), 1);
  return std::string(box) == "simulationIdEdit" ? p.App().State.Sim.SimID : p.App().State.Sim.SimComments;
}

template <typename Editor>
std::string AcceptedName(Program& p, Editor& editor) {
  Child<QPushButton>(editor, "okButton")->click();
  EXPECT_FALSE(editor.isVisible());
  return std::is_same_v<Editor, ChemicalEditor> ? p.App().State.Sim.CurrentChemName
                                                : p.App().State.Sim.CurrentEnvName;
}

template <typename Editor>
std::string UseEditorName(Program& p, const char* box, const Edit& edit) {
  Editor editor(p.App());
  editor.show();
  edit(TextBoxOf(editor, box));
  return AcceptedName(p, editor);
}

// The New dialog, opened by the editor's New button and filled with what the
// editor showed, hands its chemical or environment to the editor, whose OK
// hands it to the state.
template <typename Editor, typename NewDialog>
std::string UseNewDialogName(Program& p, const char* box, const char* newButton, const Edit& edit) {
  Editor editor(p.App());
  editor.show();
  p.modals.QueueAs<NewDialog>([&](NewDialog& d) {
    edit(TextBoxOf(d, box));
    if (auto* typeOne = d.template findChild<QRadioButton*>(QStringLiteral("typeOption1"))) typeOne->click();
    CopyNumberBoxes(editor, d);
    Child<QPushButton>(d, "okButton")->click();
  });
  Child<QPushButton>(editor, newButton)->click();
  EXPECT_EQ(p.modals.LeftOpen(), 0);
  return AcceptedName(p, editor);
}

// The save-conflict dialog hands the new name it accepted to the editor.
std::string UseNewNameOfConflict(Program& p, const Edit& edit) {
  SaveConflictDialog dialog(p.chemicals, QStringLiteral("Benzene"));
  Child<QRadioButton>(dialog, "renameOption")->click();
  edit(TextBoxOf(dialog, "newNameEdit"));
  Child<QPushButton>(dialog, "okButton")->click();
  return dialog.Choice() ? Utf8(dialog.Choice()->NewName) : std::string("(no choice)");
}

const OneLineBox kBoxes[] = {
    {"SimulationIdDialog.simulationIdEdit",
     [](Program& p, const Edit& e) { return UseSimulationId(p, "simulationIdEdit", e); }},
    {"SimulationIdDialog.commentsEdit",
     [](Program& p, const Edit& e) { return UseSimulationId(p, "commentsEdit", e); }},
    {"PrintDialog.simulationIdEdit",
     [](Program& p, const Edit& e) { return UsePrintDialog(p, "simulationIdEdit", e); }},
    {"PrintDialog.commentsEdit",
     [](Program& p, const Edit& e) { return UsePrintDialog(p, "commentsEdit", e); }},
    {"ChemicalEditor.chemicalNameCombo",
     [](Program& p, const Edit& e) { return UseEditorName<ChemicalEditor>(p, "chemicalNameCombo", e); }},
    {"NewChemicalDialog.chemicalNameEdit",
     [](Program& p, const Edit& e) {
       return UseNewDialogName<ChemicalEditor, NewChemicalDialog>(p, "chemicalNameEdit", "newChemicalButton",
                                                                  e);
     }},
    {"EnvironmentEditor.environmentNameCombo",
     [](Program& p, const Edit& e) {
       return UseEditorName<EnvironmentEditor>(p, "environmentNameCombo", e);
     }},
    {"NewEnvironmentDialog.environmentNameEdit",
     [](Program& p, const Edit& e) {
       return UseNewDialogName<EnvironmentEditor, NewEnvironmentDialog>(p, "environmentNameEdit",
                                                                        "newEnvironmentButton", e);
     }},
    {"SaveConflictDialog.newNameEdit", UseNewNameOfConflict},
};

// A line copied from another program, pasted with the keyboard over the
// box's text; the box shows each line break as one blank.
struct Paste {
  const char* name;
  QString clip;
  QString shown;
};

const Paste kPastes[] = {
    {"LF", QStringLiteral("Upper\nbasin"), QStringLiteral("Upper basin")},
    {"CR LF", QStringLiteral("Upper\r\nbasin, 2026\r\n"), QStringLiteral("Upper basin, 2026 ")},
    {"CR", QStringLiteral("Upper\rbasin"), QStringLiteral("Upper basin")},
    {"several", QStringLiteral("Upper\n\nbasin\r\rlakes\r\n\r\nwetlands"),
     QStringLiteral("Upper  basin  lakes  wetlands")},
};

class OneLineBoxes : public ::testing::TestWithParam<OneLineBox> {};

TEST_P(OneLineBoxes, APastedLineBreakIsTheBlankTheBoxShows) {
  for (const Paste& paste : kPastes) {
    SCOPED_TRACE(paste.name);
    Program program("type2");
    QString shown;
    qsizetype cursor = -1;
    const std::string reached = GetParam().use(program, [&](QLineEdit& box) {
      box.setFocus();
      box.selectAll();
      QApplication::clipboard()->setText(paste.clip);
      QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
      shown = box.text();
      cursor = box.cursorPosition();
    });
    EXPECT_EQ(Utf8(shown), Utf8(paste.shown));
    EXPECT_EQ(cursor, paste.shown.size());  // after the pasted text, as a paste leaves it
    EXPECT_EQ(reached, Utf8(paste.shown));
  }
}

INSTANTIATE_TEST_SUITE_P(Boxes, OneLineBoxes, ::testing::ValuesIn(kBoxes), [](const auto& info) {
  std::string name = info.param.name;
  std::erase(name, '.');
  return name;
});

}  // namespace
}  // namespace kestrin::test
