// Every window of the program, each built as the program builds it (the
// confirmation dialogs once for each database request, since the request
// sets their captions): its access keys are unique within it, a disabled
// button's access key types nothing into any of its boxes, and every window
// but the diagram and the main window (which the window manager frames)
// wears the dialogs' thin frame.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "app/MainWindow.h"
#include "app/RecordWindowsProgram.h"
#include "app/SplashScreen.h"
#include "chemical/ChemicalConfirmDialog.h"
#include "chemical/ChemicalEditor.h"
#include "chemical/ChemicalStore.h"
#include "chemical/NewChemicalDialog.h"
#include "common/HelpViewer.h"
#include "common/SaveConflictDialog.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/CalculationsWindow.h"
#include "dialogs/EmissionsDialog.h"
#include "dialogs/SimulationIdDialog.h"
#include "environment/EnvironmentConfirmDialog.h"
#include "environment/EnvironmentEditor.h"
#include "environment/NewEnvironmentDialog.h"
#include "platform/DataConnection.h"
#include "platform/DataConnectionTempDb.h"
#include "platform/DialogChrome.h"
#include "platform/MessageBoxes.h"
#include "platform/ModalRunner.h"
#include "report/PrintDialog.h"
#include "results/ChartsWindow.h"
#include "results/ChemicalParametersWindow.h"
#include "results/DiagramWindow.h"
#include "results/EnvironmentParametersWindow.h"
#include "results/ResultsSupport.h"
#include "results/ResultsWindow.h"

namespace kestrin::test {
namespace {

using Program = RecordWindowsProgram;

// The frame a window is expected to have. Thin means four DialogFrame children and their colour at
// the edges, None a frameless window without such children, WindowManager a title bar hint and
// again no such children.
enum class Frame { Thin, None, WindowManager };

// The name has to equal the widget's objectName, and the list test at the end also compares it
// with class names. Each call of make returns a new widget owned by the caller; it is built on the
// program's data, so the program must outlive it.
struct Window {
  const char* name;
  Frame frame;
  std::function<std::unique_ptr<QWidget>(Program&)> make;
};

// Fits every window whose constructor takes just the program's context; the others need a lambda
// of their own in the table.
template <typename W>
std::unique_ptr<QWidget> Own(Program& p) {
  return std::make_unique<W>(p.App());
}

template <typename W>
std::unique_ptr<QWidget> Viewer(const char* key) {
  return std::make_unique<W>(QString::fromLatin1(key));
}

// A chemical confirmation dialog for one database request, over the first
// stored chemical's name and, but for an addition, its record.
std::function<std::unique_ptr<QWidget>(Program&)> ConfirmChemical(DatabaseRequest request) {
  // The request is captured by value because the returned function is kept in the table long after
  // this call has ended.
  return [request](Program& p) -> std::unique_ptr<QWidget> {
    std::optional<StoredRecord> stored;
    // An addition has no stored record yet, so the optional stays empty for it.
    if (request != DatabaseRequest::Add) stored = p.FirstRecord(QStringLiteral("Chemicals"));
    ChemicalDraft values;
    values.Name = QStringLiteral("Benzene");
    return std::make_unique<ChemicalConfirmDialog>(p.App(), ChemicalRequest{request, values, stored},
                                                   p.chemicals);
  };
}

// The environment's confirmation dialog for one database request.
std::function<std::unique_ptr<QWidget>(Program&)> ConfirmEnvironment(DatabaseRequest request) {
  return [request](Program& p) -> std::unique_ptr<QWidget> {
    std::optional<StoredRecord> stored;
    if (request != DatabaseRequest::Add) stored = p.FirstRecord(QStringLiteral("Environment"));
    // The draft in the middle is left at its defaults; the request and the stored record are what
    // differ between the five cases.
    return std::make_unique<EnvironmentConfirmDialog>(p.App(), EnvironmentRequest{request, {}, stored});
  };
}

// The table holds functions and no widgets, so it can be initialised before a QApplication exists.
// Names may repeat, as the confirmation dialogs' do, so a name alone doesn't identify an entry.
const Window kWindows[] = {
    {"SplashScreen", Frame::Thin, [](Program&) { return std::make_unique<SplashScreen>(nullptr); }},
    {"MainWindow", Frame::WindowManager, [](Program& p) { return std::make_unique<MainWindow>(p.App()); }},
    {"SimulationIdDialog", Frame::Thin, Own<SimulationIdDialog>},
    {"EmissionsDialog", Frame::Thin, Own<EmissionsDialog>},
    {"AboutDialog", Frame::Thin, Own<AboutDialog>},
    {"CalculationsWindow", Frame::Thin, Own<CalculationsWindow>},
    {"SmallHelpViewer", Frame::Thin, [](Program&) { return Viewer<SmallHelpViewer>("EMISSIONS"); }},
    {"LargeHelpViewer", Frame::Thin, [](Program&) { return Viewer<LargeHelpViewer>("MAIN"); }},
    {"ChemicalEditor", Frame::Thin, Own<ChemicalEditor>},
    {"NewChemicalDialog", Frame::Thin,
     [](Program& p) { return std::make_unique<NewChemicalDialog>(p.App()); }},
    {"ChemicalSaveConflictDialog", Frame::Thin,
     [](Program& p) { return std::make_unique<SaveConflictDialog>(p.chemicals, QStringLiteral("Benzene")); }},
    {"ChemicalConfirmDialog", Frame::Thin, ConfirmChemical(DatabaseRequest::Add)},
    {"ChemicalConfirmDialog", Frame::Thin, ConfirmChemical(DatabaseRequest::Rename)},
    {"ChemicalConfirmDialog", Frame::Thin, ConfirmChemical(DatabaseRequest::Change)},
    {"ChemicalConfirmDialog", Frame::Thin, ConfirmChemical(DatabaseRequest::DeleteFromDatabase)},
    {"ChemicalConfirmDialog", Frame::Thin, ConfirmChemical(DatabaseRequest::DeleteFromSimulation)},
    {"EnvironmentEditor", Frame::Thin, Own<EnvironmentEditor>},
    {"NewEnvironmentDialog", Frame::Thin,
     [](Program& p) { return std::make_unique<NewEnvironmentDialog>(p.App()); }},
    {"EnvironmentSaveConflictDialog", Frame::Thin,
     [](Program& p) { return std::make_unique<SaveConflictDialog>(p.environments, QString()); }},
    {"EnvironmentConfirmDialog", Frame::Thin, ConfirmEnvironment(DatabaseRequest::Add)},
    {"EnvironmentConfirmDialog", Frame::Thin, ConfirmEnvironment(DatabaseRequest::Rename)},
    {"EnvironmentConfirmDialog", Frame::Thin, ConfirmEnvironment(DatabaseRequest::Change)},
    {"EnvironmentConfirmDialog", Frame::Thin, ConfirmEnvironment(DatabaseRequest::DeleteFromDatabase)},
    {"EnvironmentConfirmDialog", Frame::Thin, ConfirmEnvironment(DatabaseRequest::DeleteFromSimulation)},
    {"ChemicalParametersWindow", Frame::Thin, Own<ChemicalParametersWindow>},
    {"EnvironmentParametersWindow", Frame::Thin, Own<EnvironmentParametersWindow>},
    {"ResultsWindow", Frame::Thin, Own<ResultsWindow>},
    {"DiagramWindow", Frame::None, Own<DiagramWindow>},
    {"ChartsWindow", Frame::Thin, Own<ChartsWindow>},
    {"PrintDialog", Frame::Thin, Own<PrintDialog>},
};

// The forms that only draw printed pages and are never shown on the screen.
const std::set<QString> kPrintedPages = {"ChartsPrintPage", "DiagramPrintPage"};

// Each control that answers an access key (Alt and a letter), by key.
std::multimap<QString, QString> AccessKeys(const QWidget& window) {
  // A multimap, so that controls sharing a key are all kept for Clashes to report. Visibility
  // isn't looked at, so controls on a tab page that is not showing count as well.
  std::multimap<QString, QString> keys;
  const auto add = [&keys](const QString& text, const QString& control) {
    // Qt takes the letter after a single ampersand: "&Save" gives Alt+S, while "Save" and "Save &&
    // Close" give an empty sequence and are left out.
    const QKeySequence key = QKeySequence::mnemonic(text);
    if (!key.isEmpty()) keys.emplace(key.toString(), control + " \"" + text + "\"");
  };
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
    add(button->text(), button->objectName());
  for (const QGroupBox* frame : window.findChildren<QGroupBox*>()) add(frame->title(), frame->objectName());
  // A label answers an access key only through its buddy; without one Qt shows the ampersand as
  // plain text.
  for (const QLabel* label : window.findChildren<QLabel*>())
    if (label->buddy()) add(label->text(), label->objectName());
  // Tabs are not widgets of their own, so their texts are read from the bar, and the bar's parent
  // supplies the name for the message.
  for (const QTabBar* tabs : window.findChildren<QTabBar*>())
    for (int tab = 0; tab < tabs->count(); ++tab)
      add(tabs->tabText(tab), tabs->parentWidget()->objectName() + " tab");
  return keys;
}

std::vector<std::string> Clashes(const std::multimap<QString, QString>& keys) {
  std::vector<std::string> clashes;
  // Stepping by upper_bound visits each distinct key once. With two controls on Alt+S and one on
  // Alt+X, the loop writes one line naming both Alt+S controls, then skips Alt+X.
  for (auto it = keys.begin(); it != keys.end(); it = keys.upper_bound(it->first)) {
    if (keys.count(it->first) < 2) continue;
    QString line = it->first + u':';
    const auto [from, to] = keys.equal_range(it->first);
    for (auto same = from; same != to; ++same) line += u' ' + same->second;
    clashes.push_back(line.toStdString());
  }
  return clashes;
}

// The parameter is the name of an output case, over which each test builds its program.
class EveryWindow : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryWindow, AccessKeysAreUniqueWithinEachWindow) {
  for (const Window& w : kWindows) {
    // A new program for each window, so nothing one window does to the shared data reaches the
    // next.
    Program program(GetParam());
    const std::unique_ptr<QWidget> window = w.make(program);
    // The index tells apart entries of the same name. The subtraction works because w refers to
    // the array element itself and not to a copy.
    SCOPED_TRACE(std::string(w.name) + " (window " + std::to_string(&w - kWindows) + " of the walk)");
    EXPECT_EQ(window->objectName(), QLatin1String(w.name));
    EXPECT_EQ(Clashes(AccessKeys(*window)), std::vector<std::string>{});
  }
}

// The boxes that keep what was in them after Alt and the access key of each
// disabled button of the window, pressed in each box, the window active; and
// the count of keys tried.
struct TypedKeys {
  // One message for each box and key after which the text was no longer "New1"; an empty list
  // means that no key typed anything.
  std::vector<std::string> Changed;
  // Lets the caller tell a pass from a walk that found no disabled button to try.
  int Tried = 0;
};
// Leaves the window shown; the caller hides it.
TypedKeys DisabledButtonsKeysInEveryBox(QWidget& window) {
  TypedKeys typed;
  window.show();
  window.activateWindow();
  // Keyboard focus needs an active window. The failure is returned as a message, which makes the
  // caller's comparison with an empty list fail.
  if (!QTest::qWaitForWindowActive(&window)) {
    typed.Changed.push_back("the window never became active");
    return typed;
  }
  for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
    // Passes over boxes a user couldn't type into: those on a hidden page, disabled or read-only.
    // isVisibleTo asks about the box within this window, whatever covers the window itself.
    if (!box->isVisibleTo(&window) || !box->isEnabled() || box->isReadOnly()) continue;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
      const QKeySequence key = QKeySequence::mnemonic(button->text());
      if (button->isEnabled() || key.isEmpty()) continue;
      // Focus and text are set again for every key, so a character typed by one key isn't counted
      // against the next.
      box->setFocus();
      box->setText(QStringLiteral("New1"));
      // The sequence already contains Alt, so key() takes out the bare letter, S for Alt+S, and
      // the modifier is passed separately.
      QTest::keyClick(box, key[0].key(), Qt::AltModifier);
      ++typed.Tried;
      if (box->text() != QLatin1String("New1"))
        typed.Changed.push_back((box->objectName() + u' ' + key.toString() + " of " + button->objectName() +
                                 " made it " + box->text())
                                    .toStdString());
    }
  }
  return typed;
}

TEST(EveryWindowKeys, ADisabledButtonsAccessKeyTypesNothing) {
  // One program serves all windows here, unlike in the tests run for each case, so the windows
  // follow one another over the same data.
  Program program(OutputCases().front());
  int tried = 0;
  for (const Window& w : kWindows) {
    SCOPED_TRACE(w.name);
    const std::unique_ptr<QWidget> window = w.make(program);
    const TypedKeys typed = DisabledButtonsKeysInEveryBox(*window);
    EXPECT_EQ(typed.Changed, std::vector<std::string>{});
    tried += typed.Tried;
    // Takes the window off the screen before the next one asks to become active.
    window->hide();
  }
  // New Chemical's OK before a type is chosen, the reserved environment's
  // Save and Delete.
  EXPECT_GT(tried, 0);
}

// The frame's outer line at the middle of each edge of the window as drawn,
// children included; empty where a frame pixel is missing.
std::vector<std::string> EdgesWithoutFrame(QWidget& window) {
  // grab draws the widget with its children into a pixmap, so the window needn't be shown first.
  const QImage image = window.grab().toImage();
  const QColor frame = window.palette().color(QPalette::Shadow);
  const int w = image.width();
  const int h = image.height();
  // The last pixel is at size minus one: an image of 400 by 300 is sampled at (200, 0), (200,
  // 299), (0, 150) and (399, 150).
  const std::pair<const char*, QPoint> edges[] = {
      {"top", {w / 2, 0}}, {"bottom", {w / 2, h - 1}}, {"left", {0, h / 2}}, {"right", {w - 1, h / 2}}};
  std::vector<std::string> missing;
  for (const auto& [edge, point] : edges)
    if (image.pixelColor(point).rgb() != frame.rgb()) missing.push_back(edge);
  return missing;
}

TEST_P(EveryWindow, EveryDialogButTheDiagramWearsTheThinFrame) {
  for (const Window& w : kWindows) {
    SCOPED_TRACE(w.name);
    Program program(GetParam());
    const std::unique_ptr<QWidget> window = w.make(program);
    // Only direct children count, so a widget nested deeper with the same object name can't make
    // up the four.
    const auto frameEdges =
        window->findChildren<QWidget*>(QStringLiteral("DialogFrame"), Qt::FindDirectChildrenOnly);
    switch (w.frame) {
      case Frame::Thin:
        // The count proves that the pieces exist, the drawn pixels that they lie at the edges with
        // no other child painted over them.
        EXPECT_EQ(frameEdges.size(), 4);
        EXPECT_EQ(EdgesWithoutFrame(*window), std::vector<std::string>{});
        break;
      case Frame::None:
        EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_TRUE(frameEdges.isEmpty());
        break;
      case Frame::WindowManager:
        EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowTitleHint));
        EXPECT_TRUE(frameEdges.isEmpty());
        break;
    }
  }
}

// gtest allows only letters, digits and underscores in these names, so "example-hcb" becomes
// "examplehcb". Case names must still differ once their dashes are gone, since gtest refuses
// duplicates.
INSTANTIATE_TEST_SUITE_P(Cases, EveryWindow, ::testing::ValuesIn(OutputCases()), [](const auto& info) {
  std::string name = info.param;
  std::erase(name, '-');
  return name;
});

// A window added to the program joins the walk above (or the printed pages).
TEST(EveryWindowList, HoldsEveryWindowClassOfTheProgram) {
  // Multiline mode lets ^ match at every line start, so only unindented declarations with the base
  // on the same line are found. "class AboutDialog : public QDialog" captures AboutDialog; a
  // forward declaration has no base and doesn't match.
  const QRegularExpression declaration(
      QStringLiteral(
          "^class (\\w+) : public (?:QDialog|HelpViewerDialog|QWidget, public MainWindowSteps)\\b"),
      QRegularExpression::MultilineOption);
  std::set<QString> walked(kPrintedPages);
  walked.insert(QStringLiteral("HelpViewerDialog"));  // the viewers' common base
  // The set folds repeated names together, so the five ChemicalConfirmDialog entries count once.
  for (const Window& w : kWindows) walked.insert(QLatin1String(w.name));
  // The two records' save-conflict dialogs are walked by their names, and are one class.
  walked.erase(QStringLiteral("ChemicalSaveConflictDialog"));
  walked.erase(QStringLiteral("EnvironmentSaveConflictDialog"));
  // The one class replaces the two names, which keeps the set equal to the class names expected in
  // the headers.
  walked.insert(QStringLiteral("SaveConflictDialog"));
  int found = 0;
  // Without a subdirectory flag the iterator stays in the folder itself, so a new source folder
  // has to be added to this list for its windows to be noticed.
  for (const char* folder :
       {"app", "common", "dialogs", "chemical", "environment", "results", "report", "output", "platform"}) {
    QDirIterator headers(QStringLiteral(KESTRIN_SOURCE_DIR "/") + folder, {QStringLiteral("*.h")});
    while (headers.hasNext()) {
      QFile file(headers.next());
      ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
      auto matches = declaration.globalMatch(QString::fromUtf8(file.readAll()));
      while (matches.hasNext()) {
        const QString name = matches.next().captured(1);
        ++found;
        EXPECT_TRUE(walked.count(name)) << name.toStdString() << " is not walked";
      }
    }
  }
  // The loop catches a class that isn't walked; the count catches the reverse, a name whose class
  // is gone or no longer fits the pattern. The table's 22 distinct names become 21 with the
  // save-conflict dialogs merged, and the viewers' base and the two printed pages make 24.
  EXPECT_EQ(found, static_cast<int>(walked.size()));
}

}  // namespace
}  // namespace kestrin::test
