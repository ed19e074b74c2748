// Only a choice from the open name list changes the environment on show.
// Opening the list and closing it again without a choice, after a reload, a
// restore, an environment typed in or a typed name, keeps what the editor
// shows, and the list opens on the entry of the environment on show, or on
// none.

#include <QAbstractItemView>
#include <QRadioButton>

#include <functional>
#include <ostream>

#include "EnvironmentFixture.h"
#include "common/SaveConflictDialog.h"
#include "environment/EnvironmentConfirmDialog.h"
#include "environment/NewEnvironmentDialog.h"
#include "support/NameListActions.h"

namespace kestrin::testing {
namespace {

using test::ListClosing;

class NamePickTest : public EnvironmentTest {
 public:
  // What the table of paths below does with the editor.
  using EnvironmentTest::Button;
  using EnvironmentTest::ChooseChange;
  using EnvironmentTest::dialogs_;
  using EnvironmentTest::Pick;
  using EnvironmentTest::SetText;
  using EnvironmentTest::ShowEditor;
  using EnvironmentTest::Stored;

  void SetUp() override {
    EnvironmentTest::SetUp();
    CopyRecord("Default 1", "Lakeside");
    CopyRecord("Default 1", "Marsh");
  }

  // Lakeside with a lipid fraction of its own, accepted, the editor opened
  // again.
  void AcceptEditedLakeside() {
    ASSERT_NO_FATAL_FAILURE(Pick("Lakeside"));
    SetText("lipidEdit", "0.07");
    Button("okButton")->click();
    ASSERT_TRUE(steps_.StepIconVisible(InputStep::Environment));
    ShowEditor();
  }

  // Marsh, edited, dropped from the simulation: the stored Marsh comes back.
  void DropEditedMarsh() {
    ASSERT_NO_FATAL_FAILURE(Pick("Marsh"));
    SetText("lipidEdit", "0.09");
    dialogs_.QueueAs<EnvironmentConfirmDialog>([](EnvironmentConfirmDialog& confirm) {
      ASSERT_EQ(Child<TitleBand>(confirm, "titleBand")->text(), "Simulation Deletion");
      Child<QPushButton>(confirm, "okButton")->click();
    });
    Button("deleteButton")->click();
    ASSERT_EQ(messages_.Last().Title, "Changes Reversed");
  }

  // The name typed key by key, as a person types it.
  void TypeNameByKeys(const QString& name) const {
    QLineEdit* line = NameCombo()->lineEdit();
    line->selectAll();
    QTest::keyClicks(line, name);
  }

  QString CurrentEntry() const {
    const QComboBox* box = NameCombo();
    return box->currentIndex() < 0 ? QString() : box->itemText(box->currentIndex());
  }

  // Everything the editor shows: the name and every value box.
  QStringList Shown() const { return QStringList(Name()) + BoxTexts(); }
};

TEST_F(NamePickTest, OpeningTheListAfterASimulationDeletionAndCancelKeepsTheAcceptedValues) {
  OpenEditor();
  AcceptEditedLakeside();
  DropEditedMarsh();
  Button("cancelButton")->click();
  ShowEditor();
  ASSERT_EQ(Name(), "Lakeside");
  ASSERT_EQ(Text("lipidEdit"), "0.07");

  QComboBox* box = NameCombo();
  ASSERT_TRUE(test::OpenList(*box));
  EXPECT_EQ(box->view()->currentIndex().data().toString(), "Lakeside");
  ASSERT_TRUE(test::CloseList(*box, ListClosing::Escape));
  EXPECT_EQ(Text("lipidEdit"), "0.07");
  Button("okButton")->click();
  EXPECT_EQ(context_.State.EnvProp.Lipid, 0.07f);
}

struct ShownEnvironment {
  const char* Path;
  std::function<void(NamePickTest&)> Reach;
  const char* NameText;   // the name box's text
  const char* Lipid;      // the lipid box's text
  const char* ListEntry;  // the list's current entry; "" for none
};

void PrintTo(const ShownEnvironment& shown, std::ostream* os) { *os << shown.Path; }

class NamePickPathTest : public NamePickTest,
                         public ::testing::WithParamInterface<std::tuple<ShownEnvironment, ListClosing>> {};

TEST_P(NamePickPathTest, OpeningAndClosingTheListChangesNothing) {
  const auto& [path, closing] = GetParam();
  OpenEditor();
  ASSERT_NO_FATAL_FAILURE(path.Reach(*this));
  QComboBox* box = NameCombo();
  ASSERT_EQ(Name(), QLatin1String(path.NameText));
  ASSERT_EQ(Text("lipidEdit"), QLatin1String(path.Lipid));
  EXPECT_EQ(CurrentEntry(), QLatin1String(path.ListEntry));
  messages_.Clear();
  test::ExpectNoChangeWithoutAChoice(*box, closing, [this] { return Shown(); });
  EXPECT_EQ(messages_.Count(), 0);
}

const ShownEnvironment kShownEnvironments[] = {
    {"AfterARequestAndCancel",
     [](NamePickTest& t) {
       t.AcceptEditedLakeside();
       t.DropEditedMarsh();
       t.Button("cancelButton")->click();
       t.ShowEditor();
     },
     "Lakeside", "0.07", "Lakeside"},
    {"AfterCancelAlone",
     [](NamePickTest& t) {
       t.AcceptEditedLakeside();
       ASSERT_NO_FATAL_FAILURE(t.Pick("Default 2"));
       t.Button("cancelButton")->click();
       t.ShowEditor();
     },
     "Lakeside", "0.07", "Lakeside"},
    {"AfterAChangeCarriedOut",
     [](NamePickTest& t) {
       ASSERT_NO_FATAL_FAILURE(t.Pick("Lakeside"));
       t.SetText("lipidEdit", "0.07");
       t.ChooseChange();
       t.dialogs_.QueueAs<EnvironmentConfirmDialog>(
           [](EnvironmentConfirmDialog& confirm) { Child<QPushButton>(confirm, "okButton")->click(); });
       t.Button("saveButton")->click();
     },
     "Lakeside", "0.0700", "Lakeside"},
    {"AfterANewEnvironment",
     [](NamePickTest& t) {
       // A stored name typed in anew: still no stored record.
       t.dialogs_.QueueAs<NewEnvironmentDialog>([&t](NewEnvironmentDialog& dialog) {
         Child<QLineEdit>(dialog, "environmentNameEdit")->setText("Lakeside");
         EnvironmentTabs& tabs = *Child<EnvironmentTabs>(dialog, "propertyTabs");
         for (int n = 0; n < kEnvironmentValueCount; ++n)
           tabs.ValueEdits()[n]->setText(t.Stored("Default 1")[n + 1]);
         Child<QLineEdit>(dialog, "lipidEdit")->setText("0.08");
         Child<QPushButton>(dialog, "okButton")->click();
       });
       t.Button("newEnvironmentButton")->click();
     },
     "Lakeside", "0.08", ""},
    {"AfterATypedName",
     [](NamePickTest& t) {
       ASSERT_NO_FATAL_FAILURE(t.Pick("Default 2"));
       t.TypeNameByKeys("Lakeside");
       t.SetText("lipidEdit", "0.07");
     },
     "Lakeside", "0.07", ""},
};

INSTANTIATE_TEST_SUITE_P(Paths, NamePickPathTest,
                         ::testing::Combine(::testing::ValuesIn(kShownEnvironments), test::EveryClosing()),
                         test::PathAndClosingName<NamePickPathTest::ParamType>);

TEST_F(NamePickTest, ChoosingTheEntryOnShowIsAPickAndShowsTheStoredRecord) {
  OpenEditor();
  AcceptEditedLakeside();
  QComboBox* box = NameCombo();
  ASSERT_TRUE(test::OpenList(*box));
  QTest::keyClick(box->view(), Qt::Key_Return);
  EXPECT_FALSE(box->view()->isVisible());
  EXPECT_EQ(Name(), "Lakeside");
  EXPECT_EQ(Text("lipidEdit"), Stored("Lakeside")[26]);
}

TEST_F(NamePickTest, TheArrowKeysOverTheClosedBoxWalkTheFieldsAndPickNothing) {
  OpenEditor();
  ASSERT_NO_FATAL_FAILURE(Pick("Default 2"));
  TypeNameByKeys("Lakeside");
  const QStringList shown = Shown();
  for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up}) {
    ASSERT_TRUE(test::FocusNameBox(*NameCombo()));
    QTest::keyClick(NameCombo()->lineEdit(), key);
    EXPECT_EQ(Shown(), shown) << key;
    EXPECT_EQ(CurrentEntry(), QString()) << key;
  }
}

}  // namespace
}  // namespace kestrin::testing
