// Only a choice from the open name list changes the chemical on show. Opening
// the list and closing it again without a choice, after a reload, a restore,
// another chemical typed in or a typed name, keeps what the editor shows, and
// the list opens on the entry of the chemical on show, or on none.

#include <QAbstractItemView>

#include <functional>

#include "ChemicalTestSupport.h"
#include "chemical/ChemicalConfirmDialog.h"
#include "chemical/NewChemicalDialog.h"
#include "common/SaveConflictDialog.h"
#include "support/NameListActions.h"

namespace kestrin::chemtest {
namespace {

using test::ListClosing;

class NamePickTest : public ChemicalTest {
 public:
  // Trichloroethylene with a molar mass of its own, accepted, the editor
  // opened again.
  void AcceptEditedTrichloroethylene() {
    ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Trichloroethylene")));
    Type(Edit(*editor, "molarMassEdit"), QStringLiteral("131.5"));
    Button(*editor, "okButton")->click();
    ASSERT_TRUE(steps.StepIconVisible(InputStep::Chemical));
    ReopenEditor();
  }

  // Lead, edited, dropped from the simulation ("Simulation Deletion"): the
  // stored Lead comes back.
  void DropEditedLead() {
    ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Lead")));
    Type(Edit(*editor, "molarMassEdit"), QStringLiteral("1"));
    modals.QueueAs<ChemicalConfirmDialog>([](ChemicalConfirmDialog& d) {
      ASSERT_EQ(Title(d)->text(), QStringLiteral("Simulation Deletion"));
      Button(d, "okButton")->click();
    });
    Button(*editor, "deleteButton")->click();
    ASSERT_EQ(messages.Last().Title, QStringLiteral("Changes Reversed"));
  }

  // The text of the list's current entry; empty for none.
  QString CurrentEntry() const {
    const QComboBox* box = NameCombo(*editor);
    return box->currentIndex() < 0 ? QString() : box->itemText(box->currentIndex());
  }
};

TEST_F(NamePickTest, OpeningTheListAfterASimulationDeletionAndCancelKeepsTheAcceptedValues) {
  OpenEditor();
  AcceptEditedTrichloroethylene();
  DropEditedLead();
  Button(*editor, "cancelButton")->click();
  ReopenEditor();
  ASSERT_EQ(NameCombo(*editor)->currentText(), QStringLiteral("Trichloroethylene"));
  ASSERT_EQ(Edit(*editor, "molarMassEdit")->text(), QStringLiteral("131.5"));

  QComboBox* box = NameCombo(*editor);
  ASSERT_TRUE(test::OpenList(*box));
  EXPECT_EQ(box->view()->currentIndex().data().toString(), QStringLiteral("Trichloroethylene"));
  EXPECT_EQ(Edit(*editor, "molarMassEdit")->text(), QStringLiteral("131.5"));
  ASSERT_TRUE(test::CloseList(*box, ListClosing::Escape));
  EXPECT_EQ(Edit(*editor, "molarMassEdit")->text(), QStringLiteral("131.5"));

  Button(*editor, "okButton")->click();
  EXPECT_EQ(context.State.ChemProp.MW, 131.5f);
}

// One way of coming to what the editor shows, and what it shows then.
struct ShownChemical {
  const char* Path;
  std::function<void(NamePickTest&)> Reach;
  const char* NameText;   // the name box's text
  const char* MolarMass;  // the molar mass box's text
  const char* ListEntry;  // the list's current entry; "" for none
};

void PrintTo(const ShownChemical& shown, std::ostream* os) { *os << shown.Path; }

class NamePickPathTest : public NamePickTest,
                         public ::testing::WithParamInterface<std::tuple<ShownChemical, ListClosing>> {};

TEST_P(NamePickPathTest, OpeningAndClosingTheListChangesNothing) {
  const auto& [path, closing] = GetParam();
  OpenEditor();
  ASSERT_NO_FATAL_FAILURE(path.Reach(*this));
  QComboBox* box = NameCombo(*editor);
  ASSERT_EQ(box->currentText(), QLatin1String(path.NameText));
  ASSERT_EQ(Edit(*editor, "molarMassEdit")->text(), QLatin1String(path.MolarMass));
  EXPECT_EQ(CurrentEntry(), QLatin1String(path.ListEntry));
  messages.Clear();
  test::ExpectNoChangeWithoutAChoice(*box, closing, [this] { return EditorTexts(); });
  EXPECT_EQ(messages.Count(), 0);
}

const ShownChemical kShownChemicals[] = {
    {"AfterARequestAndCancel",
     [](NamePickTest& t) {
       t.AcceptEditedTrichloroethylene();
       t.DropEditedLead();
       Button(*t.editor, "cancelButton")->click();
       t.ReopenEditor();
     },
     "Trichloroethylene", "131.5", "Trichloroethylene"},
    {"AfterCancelAlone",
     [](NamePickTest& t) {
       t.AcceptEditedTrichloroethylene();
       ASSERT_NO_FATAL_FAILURE(t.Pick(QStringLiteral("Lead")));
       Button(*t.editor, "cancelButton")->click();
       t.ReopenEditor();
     },
     "Trichloroethylene", "131.5", "Trichloroethylene"},
    {"AfterAChangeCarriedOut",
     [](NamePickTest& t) {
       ASSERT_NO_FATAL_FAILURE(t.Pick(QStringLiteral("Toluene")));
       ChemicalTest::Type(Edit(*t.editor, "molarMassEdit"), QStringLiteral("92.5"));
       t.ChooseChange();
       t.modals.QueueAs<ChemicalConfirmDialog>(
           [](ChemicalConfirmDialog& d) { Button(d, "okButton")->click(); });
       Button(*t.editor, "saveButton")->click();
     },
     "Toluene", "92.5", "Toluene"},
    {"AfterANewChemical",
     [](NamePickTest& t) {
       t.modals.QueueAs<NewChemicalDialog>([](NewChemicalDialog& d) {
         // A stored name typed in anew: still no stored record.
         Edit(d, "chemicalNameEdit")->setText(QStringLiteral("Lead"));
         Option(d, "typeOption1")->click();
         Edit(d, "molarMassEdit")->setText(QStringLiteral("5"));
         Edit(d, "temperatureEdit")->setText(QStringLiteral("20"));
         for (int k = 0; k < 4; ++k) TypeEdit(d, 1, k)->setText(QStringLiteral("1"));
         for (int i = 1; i <= kHalfLifeCount; ++i) HalfLifeEdit(d, i)->setText(QStringLiteral("10"));
         FillEmptyBoxes(d);
         Button(d, "okButton")->click();
       });
       Button(*t.editor, "newChemicalButton")->click();
     },
     "Lead", "5", ""},
    {"AfterATypedName",
     [](NamePickTest& t) {
       ASSERT_NO_FATAL_FAILURE(t.Pick(QStringLiteral("Benzene")));
       t.TypeName(QStringLiteral("Lead"));
       ChemicalTest::Type(Edit(*t.editor, "molarMassEdit"), QStringLiteral("5"));
     },
     "Lead", "5", ""},
};

INSTANTIATE_TEST_SUITE_P(Paths, NamePickPathTest,
                         ::testing::Combine(::testing::ValuesIn(kShownChemicals), test::EveryClosing()),
                         test::PathAndClosingName<NamePickPathTest::ParamType>);

TEST_F(NamePickTest, ChoosingTheEntryOnShowIsAPickAndShowsTheStoredRecord) {
  OpenEditor();
  AcceptEditedTrichloroethylene();
  QComboBox* box = NameCombo(*editor);
  ASSERT_TRUE(test::OpenList(*box));
  QTest::keyClick(box->view(), Qt::Key_Return);
  EXPECT_FALSE(box->view()->isVisible());
  EXPECT_EQ(box->currentText(), QStringLiteral("Trichloroethylene"));
  EXPECT_EQ(Edit(*editor, "molarMassEdit")->text(), QStringLiteral("131.39"));
}

TEST_F(NamePickTest, LeavingATypedStoredNameLooksNothingUp) {
  OpenEditor();
  ASSERT_NO_FATAL_FAILURE(Pick(QStringLiteral("Benzene")));
  TypeName(QStringLiteral("Lead"));
  Type(Edit(*editor, "molarMassEdit"), QStringLiteral("5"));
  ASSERT_TRUE(test::FocusNameBox(*NameCombo(*editor)));
  QTest::keyClick(NameCombo(*editor)->lineEdit(), Qt::Key_Tab);
  Edit(*editor, "molarMassEdit")->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(Edit(*editor, "molarMassEdit")->text(), QStringLiteral("5"));
  EXPECT_EQ(NameCombo(*editor)->currentIndex(), -1);
}

}  // namespace
}  // namespace kestrin::chemtest
