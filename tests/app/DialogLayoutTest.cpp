// Every dialog of the chemical and of the environment, in each state that
// shows other widgets (a type's group, a tab page, a request), the output
// windows, the charts, the print dialog, the main window and every other
// window, with today's names and values and with the longest
// (DialogWalks.h), on a large screen, on 800x600, 1024x768 and 1280x1024,
// and on the small ones that those give at a scale factor of 1.5 and 2:
// every box, label and button on show lies wholly inside the page or window
// that holds it, or inside its group's frame line and below the group's
// title, and inside the window (on a canvas that scrolls, sideways in its
// frame or in the window's room, inside its canvas, the scroll inside the
// window), and overlaps nothing beside it; every caption's text fits its
// label; every value shows whole on one line, every name whole; and the
// window fits the screen's width and height with its buttons on screen (or
// on its canvas). A row that grows past its group, a box on its group's
// frame line, a caption cut short by its label, a group that grows into the
// next, or a window wider or taller than the screen, fails here.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>

#include <limits>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "app/DialogWalks.h"
#include "chemical/NegligibleCheckBox.h"
#include "platform/Controls.h"
#include "platform/RoomScroll.h"
#include "platform/Screen.h"
#include "platform/SidewaysScroll.h"
#include "platform/TitleBand.h"
#include "platform/WholeTextLabel.h"
#include "support/WholeTextChecks.h"

namespace kestrin::test {
namespace {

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
         qobject_cast<const QTabWidget*>(&widget) != nullptr ||
         qobject_cast<const QScrollArea*>(&widget) != nullptr;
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

// Whether the widget stands on a canvas that scrolls, sideways in its frame
// or in the window's room.
bool OnScrollingCanvas(const QWidget& widget, const QWidget& window) {
  for (const QWidget* holder = widget.parentWidget(); holder != nullptr && holder != &window;
       holder = holder->parentWidget())
    if (SidewaysScroll::OfCanvas(*holder) != nullptr || RoomScroll::OfCanvas(*holder) != nullptr) return true;
  return false;
}

void CollectFaults(const QWidget& holder, const QWidget& window, std::vector<std::string>& faults) {
  std::vector<const QWidget*> parts;
  // What stands on a canvas that scrolls lies inside the canvas; the scroll
  // itself inside its holder and the window.
  for (const QWidget* child : holder.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow() || !child->isVisibleTo(&window) || !IsLaidOut(*child)) continue;
    parts.push_back(child);
    if (!ContentsOf(holder).contains(child->geometry()))
      faults.push_back(Describe(*child, window) + " reaches out of " + Describe(holder, window) +
                       (qobject_cast<const QGroupBox*>(&holder) != nullptr ? " inside its frame" : ""));
    if (!OnScrollingCanvas(*child, window) &&
        !window.rect().contains(QRect(child->mapTo(&window, QPoint(0, 0)), child->size())))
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
    } else if (const auto* scroll = dynamic_cast<const SidewaysScroll*>(part)) {
      CollectFaults(scroll->Canvas(), window, faults);
    } else if (const auto* room = dynamic_cast<const RoomScroll*>(part)) {
      CollectFaults(room->Canvas(), window, faults);
    } else if (qobject_cast<const QGroupBox*>(part) != nullptr) {
      CollectFaults(*part, window, faults);
    }
  }
}

// The labels that show a name, on as many lines as it needs; every other
// label that shows a text whole shows a value.
bool ShowsAName(const WholeTextLabel& label) {
  static const QStringList kNameLabels = {
      QStringLiteral("chemicalNameLabel"), QStringLiteral("changedChemicalLabel"),
      QStringLiteral("environmentNameLabel"), QStringLiteral("changedNameLabel"),
      QStringLiteral("chemicalInEnvironmentLabel")};
  return kNameLabels.contains(label.objectName());
}

// A name shown whole, a value whole on one line, the window's frame inside
// the screen and its buttons on screen.
void CollectWholeTextFaults(const QWidget& window, const QSize& screen, std::vector<std::string>& faults) {
  for (const QLabel* shown : window.findChildren<QLabel*>()) {
    const auto* label = dynamic_cast<const WholeTextLabel*>(shown);
    if (label == nullptr || !label->isVisibleTo(&window)) continue;
    const ::testing::AssertionResult whole =
        ShowsAName(*label) ? ShowsWholeText(*label, label->text()) : ShowsOnOneLine(*label);
    if (!whole) faults.push_back(Describe(*label, window) + ": " + whole.message());
  }
  const QRect frame = window.frameGeometry();
  if (!QRect(QPoint(0, 0), screen).contains(frame))
    faults.push_back("the window's frame is " + std::to_string(frame.width()) + "x" +
                     std::to_string(frame.height()) + " at " + std::to_string(frame.x()) + "," +
                     std::to_string(frame.y()) + " on a screen of " + std::to_string(screen.width()) + "x" +
                     std::to_string(screen.height()));
  // A button on a canvas is reached by scrolling, and lies inside it.
  for (const QPushButton* button : window.findChildren<QPushButton*>()) {
    if (!button->isVisibleTo(&window) || OnScrollingCanvas(*button, window)) continue;
    if (!QRect(QPoint(0, 0), screen).contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())))
      faults.push_back(Describe(*button, window) + " is off the screen, the window at " +
                       std::to_string(window.x()) + "," + std::to_string(window.y()));
  }
}

// The rectangle a label lays its text out in, as QLabel does: its contents
// less its margin, and less its indent on the sides the text is aligned to
// (a framed label without an indent of its own indents by half an "x").
QRect TextArea(const QLabel& label) {
  const int margin = label.margin();
  QRect area = label.contentsRect().adjusted(margin, margin, -margin, -margin);
  int indent = label.indent();
  if (indent < 0 && label.frameWidth() > 0)
    indent = label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
  if (indent <= 0) return area;
  const Qt::Alignment align = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
  if (align & Qt::AlignLeft) area.setLeft(area.left() + indent);
  if (align & Qt::AlignRight) area.setRight(area.right() - indent);
  if (align & Qt::AlignTop) area.setTop(area.top() + indent);
  if (align & Qt::AlignBottom) area.setBottom(area.bottom() - indent);
  return area;
}

// Every caption shows whole: the lines of each label's text (broken as the
// label breaks them where it wraps) are no wider, by the font's advance,
// and no higher together than the rectangle the label lays them out in. A
// label draws nothing beyond its own edges, so a caption wider than its
// label loses its end, whatever lies beside it. The labels that show a name
// or a value whole break and widen themselves and are held to that below.
void CollectCaptionFaults(const QWidget& window, std::vector<std::string>& faults) {
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (!label->isVisibleTo(&window) || label->text().isEmpty() ||
        dynamic_cast<const WholeTextLabel*>(label) != nullptr)
      continue;
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()))) {
      faults.push_back(Describe(*label, window) + " shows rich text, which this test does not measure");
      continue;
    }
    const QRect area = TextArea(*label);
    int flags = static_cast<int>(label->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
    if (label->wordWrap()) flags |= Qt::TextWordWrap;
    const QSizeF needed =
        QFontMetricsF(label->font())
            .boundingRect(QRectF(0, 0, area.width(), std::numeric_limits<int>::max()), flags, label->text())
            .size();
    if (needed.width() > area.width() || needed.height() > area.height())
      faults.push_back(Describe(*label, window) + ": its text needs " + std::to_string(needed.width()) +
                       " x " + std::to_string(needed.height()) + " pixels, it lays it out in " +
                       std::to_string(area.width()) + " x " + std::to_string(area.height()));
  }
}

// The faults of the window as it is on show, each a line naming the widgets.
std::vector<std::string> LayoutFaults(QWidget& window, const QSize& screen) {
  window.show();
  QApplication::processEvents();
  std::vector<std::string> faults;
  CollectFaults(window, window, faults);
  CollectCaptionFaults(window, faults);
  CollectWholeTextFaults(window, screen, faults);
  return faults;
}

// The screens the walks are shown on: the large one of the geometry test,
// 800x600, 1024x768 and 1280x1024, and each of them at a scale factor of
// 1.5 and 2 in the logical pixels that fit its device pixels (1024x768 at
// 1.5 also as Qt reports it, rounded).
const QSize kScreens[] = {kDialogScreen,   QSize(800, 600), QSize(1024, 768), QSize(1280, 1024),
                          QSize(533, 400), QSize(400, 300), QSize(682, 512),  QSize(683, 512),
                          QSize(512, 384), QSize(853, 682), QSize(640, 512)};

class DialogLayout : public ::testing::TestWithParam<std::tuple<DialogWalk, QSize>> {};

TEST_P(DialogLayout, EveryBoxLabelAndButtonLiesInsideItsGroupAndOverlapsNone) {
  const DialogWalk& walk = std::get<0>(GetParam());
  const QSize screenSize = std::get<1>(GetParam());
  const ScreenSizeOverride screen(screenSize);
  DialogProgram program;
  int states = 0;
  walk.Walk(program, DialogTexts::TodayAndLongest,
            [&states, &screenSize](QWidget& window, const std::string& state) {
              ++states;
              EXPECT_EQ(LayoutFaults(window, screenSize), std::vector<std::string>{}) << state;
            });
  EXPECT_GT(states, 0);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogLayout,
                         ::testing::Combine(::testing::ValuesIn(EveryWindowWalk()),
                                            ::testing::ValuesIn(kScreens)),
                         [](const auto& info) {
                           const QSize& screen = std::get<1>(info.param);
                           return std::string(std::get<0>(info.param).Name) + "On" +
                                  std::to_string(screen.width()) + "x" + std::to_string(screen.height());
                         });

}  // namespace
}  // namespace kestrin::test
