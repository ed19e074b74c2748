#pragma once
// A window whose layout does not fit the room the screen leaves it: its
// content below the title band stands on a canvas that scrolls in that room,
// by the mouse and by the keys, and follows the focus as Tab walks; its row
// of buttons along the bottom stays in view below the canvas, and the
// window's top left corner stays on screen. A window that fits is left as
// it was.

#include <QScrollArea>
#include <optional>
#include <vector>

class QPushButton;

namespace kestrin {

// Whether the row of buttons along a window's bottom stays in view.
enum class ButtonRow {
  StaysInView,  // a dialog's OK, Cancel and Help: the way out stays on screen
  Scrolls,      // every button scrolls with the rest (the main window's groups)
};

class RoomScroll : public QScrollArea {
 public:
  // Puts the window into the screen's available area: a window that fits
  // only moves onto the screen where it leaves it; where its widgets reach
  // beyond the room, they move onto the canvas of a room scroll made for it,
  // which the window then keeps; a window with one takes the size its
  // canvas needs again, as far as the room lets it.
  // A window that lays its widgets out itself shrinks into the room as far
  // as its layout lets it, and holds its layout on the canvas beyond that,
  // its boxes of buttons in a row below.
  static void FitIntoRoom(QWidget& window, ButtonRow buttons);
  // Fits the window into the room each time it is shown.
  static void FitEachShow(QWidget& window, ButtonRow buttons);
  // The room scroll whose canvas the widget is, or none.
  static RoomScroll* OfCanvas(const QWidget& widget);
  // The room scroll of the window, or none.
  static RoomScroll* Of(const QWidget& window);
  ~RoomScroll() override;

  QWidget& Canvas() const { return *widget(); }
  // Where the canvas stands in the window as it is scrolled now, and the
  // part of the window it shows in: a window that paints below its widgets
  // (a picture) paints there, so that the picture scrolls with them.
  QPoint CanvasOrigin() const;
  QRect View() const;
  // The window takes the size its canvas needs, as far as the room lets it;
  // called after the canvas has grown.
  void Refit();

 protected:
  // Home and End go to the top and the bottom of the canvas, as the arrows
  // and the page keys step through it.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  RoomScroll(QWidget& window, ButtonRow buttons);
  void HoldPlacedWidgets(ButtonRow buttons);
  void HoldLayout(QLayout& layout, ButtonRow buttons);
  void OnFocusChanged(QWidget* now);

  QWidget& window_;
  // The size a window that lays itself out had before it met the room.
  std::optional<QSize> laidOutSize_;
  // The height of the title band above the scroll, and of the band of the
  // buttons below it.
  int top_ = 0;
  int bandHeight_ = 0;
  // How much wider than the window the title band is drawn.
  int titleBeyond_ = 0;
  // The width of the window the band's buttons were placed in, and where
  // each stood: its left and how far above the window's bottom.
  int bandWidth_ = 0;
  struct BandButton {
    QPushButton* Button;
    int Left;
    int AboveBottom;
  };
  std::vector<BandButton> band_;
  // The canvas's children clear their focus as the base class deletes them,
  // when this scroll is no longer whole: the connection ends first.
  QMetaObject::Connection focusFollowing_;
};

}  // namespace kestrin
