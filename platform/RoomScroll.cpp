#include "platform/RoomScroll.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

#include "platform/Screen.h"
#include "platform/TitleBand.h"
#include "platform/Twips.h"

namespace kestrin {
namespace {

const QString kCanvasName = QStringLiteral("roomCanvas");

// What the canvas keeps clear below and right of its lowest and rightmost
// widget, and the buttons' band above its buttons.
constexpr int kMargin = Twips(120);

// The room the screen's available area leaves the window's inside. The
// frame is known once the window has its native window, which is made for
// that.
QSize Room(QWidget& window) {
  window.winId();
  return AvailableScreenArea().size() - (window.frameGeometry().size() - window.size());
}

// The widgets that stay where they are in the window: the frame's edges
// and the title band, which span the window.
bool StaysInWindow(const QWidget& child) {
  return child.isWindow() || child.objectName() == QLatin1String("DialogFrame") ||
         qobject_cast<const TitleBand*>(&child) != nullptr;
}

// What the window's widgets take: a dialog its whole fixed size, a window
// whose widgets are placed for the desktop (the main window) as far as the
// lowest and rightmost reach.
QSize Needed(const QWidget& window, ButtonRow buttons) {
  if (buttons == ButtonRow::StaysInView) return window.size();
  QSize needed(0, 0);
  for (const QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!StaysInWindow(*child))
      needed = needed.expandedTo(QSize(child->geometry().right() + 1, child->geometry().bottom() + 1));
  }
  return needed;
}

// The dialog's buttons of its lowest row: those beside its lowest button.
std::vector<QPushButton*> BottomRow(const QWidget& window) {
  std::vector<QPushButton*> buttons;
  int lowestTop = -1;
  for (QPushButton* button : window.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
    buttons.push_back(button);
    lowestTop = std::max(lowestTop, button->y());
  }
  std::erase_if(buttons,
                [lowestTop](const QPushButton* button) { return button->geometry().bottom() < lowestTop; });
  return buttons;
}

bool Fits(const QSize& size, const QSize& room) {
  return size.width() <= room.width() && size.height() <= room.height();
}

// Fits the window into the room whenever it is shown.
class FitOnShow : public QObject {
 public:
  FitOnShow(QWidget& window, ButtonRow buttons) : QObject(&window), buttons_(buttons) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Once the window is on show, so that what its own show did (a name it
    // shows afresh, a place of the toolkit's) is in its size and place, and
    // its frame is known.
    if (event->type() == QEvent::ShowToParent)
      RoomScroll::FitIntoRoom(*static_cast<QWidget*>(watched), buttons_);
    return QObject::eventFilter(watched, event);
  }

 private:
  ButtonRow buttons_;
};

}  // namespace

void RoomScroll::FitIntoRoom(QWidget& window, ButtonRow buttons) {
  if (RoomScroll* scroll = Of(window)) {
    scroll->Refit();
    return;
  }
  const QSize room = Room(window);
  // A window that lays its widgets out itself (the toolkit's file dialog)
  // shrinks into the room as far as its layout lets it.
  if (const QLayout* layout = window.layout()) {
    if (Fits(layout->totalMinimumSize(), room)) {
      if (!Fits(window.size(), room)) window.resize(window.size().boundedTo(room));
      KeepOnScreen(window);
      return;
    }
  } else if (Fits(Needed(window, buttons), room)) {
    KeepOnScreen(window);
    return;
  }
  (new RoomScroll(window, buttons))->Refit();
}

void RoomScroll::FitEachShow(QWidget& window, ButtonRow buttons) {
  window.installEventFilter(new FitOnShow(window, buttons));
}

RoomScroll* RoomScroll::OfCanvas(const QWidget& widget) {
  if (widget.objectName() != kCanvasName || widget.parentWidget() == nullptr) return nullptr;
  return dynamic_cast<RoomScroll*>(widget.parentWidget()->parentWidget());
}

RoomScroll* RoomScroll::Of(const QWidget& window) {
  return dynamic_cast<RoomScroll*>(
      window.findChild<QScrollArea*>(QStringLiteral("roomScroll"), Qt::FindDirectChildrenOnly));
}

// The canvas takes every widget of the window but the frame, the title band
// and the band of buttons, each where it stood below the title band. The
// canvas stands in the window before the widgets move onto it, so that the
// window's Tab order stays as it was.
RoomScroll::RoomScroll(QWidget& window, ButtonRow buttons) : QScrollArea(&window), window_(window) {
  setObjectName(QStringLiteral("roomScroll"));
  setFrameShape(QFrame::NoFrame);
  // Reached by Tab, never by a click, which would take the focus from a box
  // and run its check.
  setFocusPolicy(Qt::TabFocus);
  horizontalScrollBar()->setObjectName(QStringLiteral("roomScrollBarAcross"));
  verticalScrollBar()->setObjectName(QStringLiteral("roomScrollBarDown"));

  QWidget* focused = window.focusWidget();
  if (QLayout* layout = window.layout())
    HoldLayout(*layout, buttons);
  else
    HoldPlacedWidgets(buttons);
  if (focused != nullptr && window.focusWidget() != focused) focused->setFocus();
  focusFollowing_ = connect(qApp, &QApplication::focusChanged, this,
                            [this](QWidget*, QWidget* now) { OnFocusChanged(now); });
  show();
}

void RoomScroll::HoldPlacedWidgets(ButtonRow buttons) {
  QWidget& window = window_;
  const QSize needed = Needed(window, buttons);
  if (const auto* title = window.findChild<TitleBand*>(QString(), Qt::FindDirectChildrenOnly)) {
    top_ = title->geometry().bottom() + 1;
    titleBeyond_ = title->width() - window.width();
  }
  int bandTop = needed.height();
  if (buttons == ButtonRow::StaysInView) {
    for (QPushButton* button : BottomRow(window)) {
      band_.push_back({button, button->x(), window.height() - button->y()});
      bandTop = std::min(bandTop, button->y() - kMargin);
    }
  }
  bandHeight_ = needed.height() - bandTop;
  bandWidth_ = needed.width();

  std::vector<QWidget*> moved;
  int bottom = bandTop;
  for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const bool inBand = std::any_of(band_.begin(), band_.end(),
                                    [child](const BandButton& entry) { return entry.Button == child; });
    if (child == this || inBand || StaysInWindow(*child)) continue;
    moved.push_back(child);
    bottom = std::max(bottom, child->geometry().bottom() + 1 + kMargin);
  }

  auto* canvas = new QWidget;
  canvas->setObjectName(kCanvasName);
  // A window placed for the desktop keeps its size, and its canvas
  // reaches as far as the window at least.
  const bool placedForDesktop = buttons == ButtonRow::Scrolls;
  canvas->resize(placedForDesktop ? std::max(needed.width() + kMargin, window.width()) : needed.width(),
                 (placedForDesktop ? std::max(bottom, window.height()) : bottom) - top_);
  setWidget(canvas);
  // The window's ground shows through, as it did behind its widgets.
  viewport()->setAutoFillBackground(false);
  canvas->setAutoFillBackground(false);

  for (QWidget* child : moved) {
    const bool hidden = child->isHidden();
    const QPoint place = child->pos() - QPoint(0, top_);
    child->setParent(canvas);
    child->move(place);
    child->setVisible(!hidden);
  }
}

// The canvas takes the window's layout and with it the widgets it lays out,
// but for its boxes of buttons, which the window lays out in a row below
// the canvas. The canvas stands in the window before it takes the layout,
// so that the window's Tab order stays as it was.
void RoomScroll::HoldLayout(QLayout& layout, ButtonRow buttons) {
  laidOutSize_ = window_.size();
  std::vector<QDialogButtonBox*> boxes;
  if (buttons == ButtonRow::StaysInView) {
    for (QDialogButtonBox* box : window_.findChildren<QDialogButtonBox*>(Qt::FindDirectChildrenOnly)) {
      if (layout.indexOf(box) < 0) continue;
      layout.removeWidget(box);
      box->setOrientation(Qt::Horizontal);
      boxes.push_back(box);
    }
  }
  std::vector<std::pair<QWidget*, bool>> shown;
  for (QWidget* child : window_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    shown.emplace_back(child, child->isHidden());

  auto* canvas = new QWidget;
  canvas->setObjectName(kCanvasName);
  setWidgetResizable(true);
  setWidget(canvas);
  viewport()->setAutoFillBackground(false);
  canvas->setAutoFillBackground(false);
  const QMargins margins = layout.contentsMargins();
  canvas->setLayout(&layout);
  for (const auto& [child, hidden] : shown)
    if (child->parentWidget() == canvas) child->setVisible(!hidden);

  auto* rows = new QVBoxLayout(&window_);
  rows->setContentsMargins(0, 0, margins.right(), margins.bottom());
  rows->addWidget(this, 1);
  for (QDialogButtonBox* box : boxes) rows->addWidget(box, 0, Qt::AlignRight);
  // The window's least size is the new layout's from now on, not the one
  // the canvas took over.
  rows->activate();
}

RoomScroll::~RoomScroll() { disconnect(focusFollowing_); }

// The window is as large as its canvas, the title band and the band of
// buttons need, and no larger than the room; where the canvas scrolls one
// way, the window takes the scroll bar's room the other way too, as far as
// the room has it. The band keeps its buttons at the window's bottom, and
// as far right of the window's right edge as they were, while they fit.
void RoomScroll::Refit() {
  const QSize room = Room(window_);
  // A window that lays itself out takes the room where its layout needs
  // more, and its own size where it needs less.
  if (laidOutSize_) {
    window_.resize(laidOutSize_->boundedTo(room));
    KeepOnScreen(window_);
    return;
  }
  const QSize canvas = Canvas().size();
  const QSize needed(canvas.width(), top_ + canvas.height() + bandHeight_);
  QSize size = needed.boundedTo(room);
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  if (size.height() < needed.height()) size.setWidth(std::min(room.width(), size.width() + bar));
  if (size.width() < needed.width()) size.setHeight(std::min(room.height(), size.height() + bar));
  if (window_.minimumSize() == window_.maximumSize()) window_.setFixedSize(size);
  window_.resize(size);

  setGeometry(0, top_, size.width(), size.height() - top_ - bandHeight_);
  if (auto* title = window_.findChild<TitleBand*>(QString(), Qt::FindDirectChildrenOnly))
    title->resize(size.width() + titleBeyond_, title->height());

  int leftmost = bandWidth_;
  for (const BandButton& entry : band_) leftmost = std::min(leftmost, entry.Left);
  const int shift = std::min(std::max(0, bandWidth_ - size.width()), std::max(0, leftmost - kMargin));
  for (const BandButton& entry : band_)
    entry.Button->move(entry.Left - shift, size.height() - entry.AboveBottom);
  KeepOnScreen(window_);
}

QPoint RoomScroll::CanvasOrigin() const { return Canvas().mapTo(&window_, QPoint(0, 0)); }

QRect RoomScroll::View() const {
  return QRect(viewport()->mapTo(&window_, QPoint(0, 0)), viewport()->size());
}

void RoomScroll::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Home:
      verticalScrollBar()->setValue(verticalScrollBar()->minimum());
      horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
      return;
    case Qt::Key_End:
      verticalScrollBar()->setValue(verticalScrollBar()->maximum());
      return;
    default:
      QScrollArea::keyPressEvent(event);
  }
}

// A widget on the canvas that takes the focus, by Tab, by its access key or
// by a check that found a fault in it, is scrolled into view, whole with a
// margin where the view has room for it, else its beginning.
void RoomScroll::OnFocusChanged(QWidget* now) {
  if (now == nullptr || !Canvas().isAncestorOf(now)) return;
  const QRect wanted =
      QRect(now->mapTo(&Canvas(), QPoint(0, 0)), now->size()).adjusted(-kMargin, -kMargin, kMargin, kMargin);
  const auto show = [](QScrollBar& bar, int first, int last, int extent) {
    int value = bar.value();
    if (last >= value + extent) value = last + 1 - extent;
    if (first < value) value = first;
    bar.setValue(value);
  };
  show(*horizontalScrollBar(), wanted.left(), wanted.right(), viewport()->width());
  show(*verticalScrollBar(), wanted.top(), wanted.bottom(), viewport()->height());
}

}  // namespace kestrin
