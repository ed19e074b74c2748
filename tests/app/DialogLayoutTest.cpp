// Every dialog of the chemical and of the environment, in each state that
// shows other widgets (a type's group, a tab page, a request), with today's
// names and values and with the longest: every box, label and button on show
// lies wholly inside the group, page or window that holds it and inside the
// window, and overlaps nothing beside it; every value shows whole on one
// line, every name whole; and the window fits the screen's height with its
// buttons on screen. A row that grows past its group, or a group that grows
// into the next, fails here.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/RecordWindowsProgram.h"
#include "chemical/ChemicalConfirmDialog.h"
#include "chemical/ChemicalEditor.h"
#include "chemical/ChemicalStore.h"
#include "chemical/NegligibleCheckBox.h"
#include "chemical/NewChemicalDialog.h"
#include "common/ChemicalFieldTable.h"
#include "common/SaveConflictDialog.h"
#include "environment/EnvironmentConfirmDialog.h"
#include "environment/EnvironmentEditor.h"
#include "environment/EnvironmentRecord.h"
#include "environment/NewEnvironmentDialog.h"
#include "platform/DataConnection.h"
#include "platform/DataConnectionTempDb.h"
#include "platform/MessageBoxes.h"
#include "platform/ModalRunner.h"
#include "platform/Screen.h"
#include "platform/TitleBand.h"
#include "platform/WholeTextLabel.h"
#include "results/ResultsSupport.h"
#include "support/NameListActions.h"
#include "support/WholeTextChecks.h"
#include "support/WindowTestSupport.h"

namespace kestrin::test {
namespace {

// Built over the first output case.
struct Program : RecordWindowsProgram {
  Program() : RecordWindowsProgram(OutputCases().front()) {}
};

// What the walk looks at: the boxes, labels and buttons, and the groups and
// tabs that hold them. The title band runs under the window's frame from
// edge to edge by design, and the frame's edges lie over everything.
bool IsLaidOut(const QWidget& widget) {
  if (qobject_cast<const TitleBand*>(&widget) != nullptr) return false;
  return qobject_cast<const QLineEdit*>(&widget) != nullptr ||
         qobject_cast<const QComboBox*>(&widget) != nullptr ||
         qobject_cast<const QAbstractButton*>(&widget) != nullptr ||
         qobject_cast<const QLabel*>(&widget) != nullptr ||
         qobject_cast<const NegligibleCheckBox*>(&widget) != nullptr ||
         qobject_cast<const QGroupBox*>(&widget) != nullptr ||
         qobject_cast<const QTabWidget*>(&widget) != nullptr;
}

std::string Describe(const QWidget& widget, const QWidget& window) {
  const QRect place(widget.mapTo(&window, QPoint(0, 0)), widget.size());
  const QString name = widget.objectName().isEmpty()
                           ? QStringLiteral("(%1 \"%2\")")
                                 .arg(QLatin1String(widget.metaObject()->className()),
                                      qobject_cast<const QLabel*>(&widget) != nullptr
                                          ? static_cast<const QLabel&>(widget).text()
                                          : QString())
                           : widget.objectName();
  return QStringLiteral("%1 at %2,%3 %4x%5")
      .arg(name)
      .arg(place.x())
      .arg(place.y())
      .arg(place.width())
      .arg(place.height())
      .toStdString();
}

// Where a widget draws, in its parent: a label without a frame draws only
// its text, as it aligns and wraps it; an option or a tick box its indicator
// and its text; a "Negligible" box its square of 13 pixels at its top left,
// the rest of it ground (its caption begins on its last column). A label
// sized in twips is often deeper or wider than its text, and a word-wrapped
// one is as deep as its longest text would need.
QRect DrawnRect(const QWidget& widget) {
  if (qobject_cast<const NegligibleCheckBox*>(&widget) != nullptr)
    return QRect(widget.pos(), QSize(13, 13)).intersected(widget.geometry());
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    if (label->text().isEmpty() || label->frameShape() != QFrame::NoFrame) return widget.geometry();
    int flags = static_cast<int>(label->alignment());
    if (label->wordWrap()) flags |= Qt::TextWordWrap;
    const QRect text = QFontMetrics(label->font()).boundingRect(label->contentsRect(), flags, label->text());
    return text.intersected(label->rect()).translated(label->pos());
  }
  if (const auto* option = qobject_cast<const QAbstractButton*>(&widget);
      option != nullptr && (qobject_cast<const QRadioButton*>(option) != nullptr ||
                            qobject_cast<const QCheckBox*>(option) != nullptr)) {
    QStyleOptionButton style;
    style.initFrom(option);
    style.text = option->text();
    const bool radio = qobject_cast<const QRadioButton*>(option) != nullptr;
    const QRect indicator = option->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &style, option);
    const QRect contents = option->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &style, option);
    const QRect text =
        QFontMetrics(option->font()).boundingRect(contents, Qt::AlignLeft | Qt::AlignVCenter, option->text());
    return indicator.united(text).intersected(option->rect()).translated(option->pos());
  }
  return widget.geometry();
}

void CollectFaults(const QWidget& holder, const QWidget& window, std::vector<std::string>& faults) {
  std::vector<const QWidget*> parts;
  for (const QWidget* child : holder.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow() || !child->isVisibleTo(&window) || !IsLaidOut(*child)) continue;
    parts.push_back(child);
    if (!holder.rect().contains(child->geometry()))
      faults.push_back(Describe(*child, window) + " reaches out of " + Describe(holder, window));
    if (!window.rect().contains(QRect(child->mapTo(&window, QPoint(0, 0)), child->size())))
      faults.push_back(Describe(*child, window) + " reaches out of the window");
  }
  for (std::size_t a = 0; a < parts.size(); ++a) {
    for (std::size_t b = a + 1; b < parts.size(); ++b) {
      if (DrawnRect(*parts[a]).intersects(DrawnRect(*parts[b])))
        faults.push_back(Describe(*parts[a], window) + " overlaps " + Describe(*parts[b], window));
    }
  }
  for (const QWidget* part : parts) {
    if (const auto* tabs = qobject_cast<const QTabWidget*>(part)) {
      if (tabs->currentWidget() != nullptr) CollectFaults(*tabs->currentWidget(), window, faults);
    } else if (qobject_cast<const QGroupBox*>(part) != nullptr) {
      CollectFaults(*part, window, faults);
    }
  }
}

// The screen the dialogs are shown on, all of it available.
const QSize kScreen(1600, 1200);

// The labels that show a name, on as many lines as it needs; every other
// label that shows a text whole shows a value.
bool ShowsAName(const WholeTextLabel& label) {
  static const QStringList kNameLabels = {
      QStringLiteral("chemicalNameLabel"), QStringLiteral("changedChemicalLabel"),
      QStringLiteral("environmentNameLabel"), QStringLiteral("changedNameLabel")};
  return kNameLabels.contains(label.objectName());
}

// A name shown whole, a value whole on one line, the window's frame no
// taller than the screen and its buttons on screen.
void CollectWholeTextFaults(const QWidget& window, std::vector<std::string>& faults) {
  for (const QLabel* shown : window.findChildren<QLabel*>()) {
    const auto* label = dynamic_cast<const WholeTextLabel*>(shown);
    if (label == nullptr || !label->isVisibleTo(&window)) continue;
    const ::testing::AssertionResult whole =
        ShowsAName(*label) ? ShowsWholeText(*label, label->text()) : ShowsOnOneLine(*label);
    if (!whole) faults.push_back(Describe(*label, window) + ": " + whole.message());
  }
  if (window.frameGeometry().height() > kScreen.height())
    faults.push_back("the window's frame is " + std::to_string(window.frameGeometry().height()) +
                     " pixels high on a screen of " + std::to_string(kScreen.height()));
  for (const QPushButton* button : window.findChildren<QPushButton*>()) {
    if (!button->isVisibleTo(&window)) continue;
    if (!QRect(QPoint(0, 0), kScreen).contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())))
      faults.push_back(Describe(*button, window) + " is off the screen, the window at " +
                       std::to_string(window.x()) + "," + std::to_string(window.y()));
  }
}

// The faults of the window as it is on show, each a line naming the widgets.
std::vector<std::string> LayoutFaults(QWidget& window) {
  window.show();
  QApplication::processEvents();
  std::vector<std::string> faults;
  CollectFaults(window, window, faults);
  CollectWholeTextFaults(window, faults);
  return faults;
}

// Checks a window in one of its states.
using Check = std::function<void(QWidget& window, const std::string& state)>;

struct DialogWalk {
  const char* Name;
  // Builds the dialog and checks it in each state it can take.
  std::function<void(Program&, const Check&)> Walk;
};

// The first stored chemical of the type.
std::optional<StoredRecord> StoredChemicalOfType(Program& p, ChemicalType type) {
  DataConnection data(DataConnection::UniqueName(QStringLiteral("DialogLayout")));
  data.Bind(QString::fromStdString(p.App().DatabasePath), QStringLiteral("Chemicals"));
  for (RowId row = 1;; ++row) {
    const std::optional<StoredRecord> record = data.ReadRecord(row);
    if (!record) {
      ADD_FAILURE() << "no stored chemical of type " << static_cast<int>(type);
      return std::nullopt;
    }
    if (record->Field(QStringLiteral("Type")).value_or(QVariant()).toInt() == static_cast<int>(type))
      return record;
  }
}

// The names a dialog shows: one of today's and the longest a user has
// typed, each with the words by which the states are told apart.
struct ShownName {
  QString Name;
  std::string State;
};
std::vector<ShownName> Names() {
  return {{QStringLiteral("Hexachlorobenzene"), ""}, {LongName(10000), ", a name of 10000 characters"}};
}

// Numbers wider than every value label, each as the user types it and as a
// record stores it: negative with an exponent, the smallest and a tiny
// double, and a double of 17 digits.
constexpr const char* kLongValues[] = {"-1.23456789E-07", "4.94065645841247E-324", "9.99999999999999E-300",
                                       "2.1234567890123457"};

// A chemical of the type with the same number in every box.
ChemicalDraft ChemicalOf(ChemicalType type, const QString& name, const QString& value) {
  ChemicalDraft draft;
  draft.Name = name;
  draft.Type = type;
  for (QString& text : draft.Texts) text = value;
  return draft;
}

// The stored chemical of the row with value in every field, read again.
std::optional<StoredRecord> StoreInEveryField(Program& p, const StoredRecord& stored, const char* value) {
  QStringList columns;
  for (const ChemicalFieldEntry& entry : kChemicalFields)
    columns << QStringLiteral("\"%1\" = %2").arg(QLatin1String(entry.Column), QLatin1String(value));
  p.db.Exec(
      QStringLiteral("UPDATE Chemicals SET %1 WHERE rowid = %2").arg(columns.join(u',')).arg(stored.Row));
  DataConnection data(DataConnection::UniqueName(QStringLiteral("DialogLayoutStored")));
  data.Bind(QString::fromStdString(p.App().DatabasePath), QStringLiteral("Chemicals"));
  return data.ReadRecord(stored.Row);
}

// An environment record, as shown and as stored, with the name and with
// value (none: the texts as they are) in every value field.
EnvironmentRequest EnvironmentRequestOf(Program& p, DatabaseRequest request, const QString& name,
                                        const char* value) {
  StoredRecord stored = p.FirstRecord(QStringLiteral("Environment"));
  EnvironmentDraft shown;
  shown[EnvironmentField::Name] = name;
  const auto set = [&stored](EnvironmentField field, const QString& text) {
    const qsizetype position = stored.FieldNames.indexOf(environments::EnvironmentColumn(field));
    if (position >= 0) stored.Values[position] = text;
  };
  set(EnvironmentField::Name, name);
  if (value != nullptr) {
    for (const EnvironmentField field : environments::ValueFields()) {
      shown[field] = QLatin1String(value);
      set(field, QLatin1String(value));
    }
  }
  return {request, shown, stored};
}

constexpr ChemicalType kTypes[] = {ChemicalType::One, ChemicalType::Two, ChemicalType::Three};
struct NamedRequest {
  DatabaseRequest Request;
  const char* Name;
};
constexpr NamedRequest kRequests[] = {
    {DatabaseRequest::Add, "addition"},
    {DatabaseRequest::Rename, "addition under a new name"},
    {DatabaseRequest::Change, "change"},
    {DatabaseRequest::DeleteFromDatabase, "deletion from the database"},
    {DatabaseRequest::DeleteFromSimulation, "deletion from the simulation"}};

std::string TypeName(ChemicalType type) { return "type " + std::to_string(static_cast<int>(type)); }

// Each page of the window's property tabs in front.
void EveryTab(QWidget& window, const std::string& state, const Check& check) {
  auto* tabs = Child<QTabWidget>(window, QStringLiteral("propertyTabs"));
  for (int page = 0; page < tabs->count(); ++page) {
    tabs->setCurrentIndex(page);
    check(window, state + "tab " + tabs->tabText(page).toStdString());
  }
}

const DialogWalk kWalks[] = {
    {"ChemicalEditor",
     [](Program& p, const Check& check) {
       ChemicalEditor editor(p.App());
       // A stored chemical of each type shows its type's group.
       auto* names = Child<QComboBox>(editor, QStringLiteral("chemicalNameCombo"));
       std::vector<QString> seen;
       for (int entry = 0; entry < names->count(); ++entry) {
         ChooseEntry(*names, entry);
         const QString type = Child<QLabel>(editor, QStringLiteral("chemicalTypeLabel"))->text();
         if (std::find(seen.begin(), seen.end(), type) != seen.end()) continue;
         seen.push_back(type);
         check(editor, names->currentText().toStdString() + " of type " + type.toStdString());
       }
       EXPECT_EQ(seen.size(), std::size(kTypes));
     }},
    {"NewChemicalDialog",
     [](Program& p, const Check& check) {
       NewChemicalDialog dialog(p.App());
       check(dialog, "no type chosen");
       for (const ChemicalType type : kTypes) {
         Child<QRadioButton>(dialog, QStringLiteral("typeOption%1").arg(static_cast<int>(type)))->click();
         check(dialog, TypeName(type));
       }
     }},
    {"ChemicalSaveConflictDialog",
     [](Program& p, const Check& check) {
       for (const ShownName& name : Names()) {
         SaveConflictDialog dialog(p.chemicals, name.Name);
         check(dialog, name.State);
       }
     }},
    {"ChemicalConfirmDialog",
     [](Program& p, const Check& check) {
       for (const ShownName& name : Names()) {
         for (const NamedRequest& request : kRequests) {
           for (const ChemicalType type : kTypes) {
             ChemicalConfirmDialog dialog(p.App(),
                                          {request.Request, ChemicalOf(type, name.Name, "1.23456789E-10"),
                                           StoredChemicalOfType(p, type)},
                                          p.chemicals);
             check(dialog, std::string(request.Name) + " of " + TypeName(type) + name.State);
           }
         }
       }
       for (const char* value : kLongValues) {
         for (const ChemicalType type : kTypes) {
           const std::optional<StoredRecord> shipped = StoredChemicalOfType(p, type);
           if (!shipped) return;
           const std::optional<StoredRecord> stored = StoreInEveryField(p, *shipped, value);
           for (const ShownName& name : Names()) {
             for (const NamedRequest& request : kRequests) {
               ChemicalConfirmDialog dialog(
                   p.App(), {request.Request, ChemicalOf(type, name.Name, QLatin1String(value)), stored},
                   p.chemicals);
               check(dialog,
                     std::string(request.Name) + " of " + TypeName(type) + " holding " + value + name.State);
             }
           }
         }
       }
     }},
    {"EnvironmentEditor",
     [](Program& p, const Check& check) {
       EnvironmentEditor editor(p.App());
       EveryTab(editor, "", check);
     }},
    {"NewEnvironmentDialog",
     [](Program& p, const Check& check) {
       NewEnvironmentDialog dialog(p.App());
       EveryTab(dialog, "", check);
     }},
    {"EnvironmentSaveConflictDialog",
     [](Program& p, const Check& check) {
       for (const QString& name : {QString(), LongName(10000)}) {
         SaveConflictDialog dialog(p.environments, name);
         check(dialog, name.isEmpty() ? "" : "a name of 10000 characters");
       }
     }},
    {"EnvironmentConfirmDialog",
     [](Program& p, const Check& check) {
       for (const NamedRequest& request : kRequests) {
         EnvironmentConfirmDialog dialog(p.App(),
                                         {request.Request, {}, p.FirstRecord(QStringLiteral("Environment"))});
         EveryTab(dialog, std::string(request.Name) + ", ", check);
       }
       std::vector<const char*> values = {nullptr};
       values.insert(values.end(), std::begin(kLongValues), std::end(kLongValues));
       for (const ShownName& name : Names()) {
         for (const char* value : values) {
           if (value == nullptr && name.State.empty()) continue;  // the walk above
           for (const NamedRequest& request : kRequests) {
             EnvironmentConfirmDialog dialog(p.App(),
                                             EnvironmentRequestOf(p, request.Request, name.Name, value));
             EveryTab(dialog,
                      std::string(request.Name) + (value != nullptr ? std::string(" holding ") + value : "") +
                          name.State + ", ",
                      check);
           }
         }
       }
     }},
};

void PrintTo(const DialogWalk& walk, std::ostream* os) { *os << walk.Name; }

class DialogLayout : public ::testing::TestWithParam<DialogWalk> {};

TEST_P(DialogLayout, EveryBoxLabelAndButtonLiesInsideItsGroupAndOverlapsNone) {
  const ScreenSizeOverride screen(kScreen);
  Program program;
  int states = 0;
  GetParam().Walk(program, [&states](QWidget& window, const std::string& state) {
    ++states;
    EXPECT_EQ(LayoutFaults(window), std::vector<std::string>{}) << state;
  });
  EXPECT_GT(states, 0);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogLayout, ::testing::ValuesIn(kWalks),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace kestrin::test
