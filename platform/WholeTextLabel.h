#pragma once
// A label that shows the whole of its text, for a name or a value that a
// dialog is about to write. text() stays the whole text.
//
// A name wider than the label is broken into as many lines as it needs (at
// blanks, inside a word wider than a line), and the label grows downward by
// as much. Its frames and its window grow with it, and whatever lies below it
// moves down alike, so the rest of the layout stays as it was. The window
// grows no taller than the screen's available height: beyond that the label
// keeps the height of the whole lines that fit and its lines scroll in it,
// so that the buttons stay on screen; it then takes the focus by Tab, and
// the arrows, the page keys, Home and End scroll its lines. The names of one
// window share that height: each takes the lines it needs where all fit,
// else the names that need less than an even share take theirs and the
// others share the rest evenly.
//
// A number is never broken, since its first part would read as another
// number: a value wider than its label widens the label into the free width
// of its row, and where that is not enough its frames and its window widen
// and whatever lies to its right moves right alike. The window grows no
// wider than the screen's available width: beyond that the row's frame or
// page keeps the width that fits and its rows scroll sideways in it
// (SidewaysScroll).

#include <QFont>
#include <QLabel>
#include <QStringList>

class QScrollBar;

namespace kestrin {

// What a text wider than its label does.
enum class TextBreaks {
  IntoLines,  // a name: more lines, the label grows downward
  Never,      // a number: one line, the label grows rightward
};

class WholeTextLabel : public QLabel {
 public:
  explicit WholeTextLabel(QWidget* parent = nullptr, TextBreaks breaks = TextBreaks::IntoLines);

  // Shows text whole. The label keeps at least the size it was given when
  // it was placed. A later, shorter name shrinks it back to that height; a
  // later, narrower value leaves it as wide as it is, so that the values
  // that widened the row after it keep their room.
  void ShowWhole(const QString& text);

  // The lines the label draws, all of them where they scroll.
  QStringList Lines() const;
  // The width the lines are broken to: the label's contents, less the
  // scroll bar where the lines scroll.
  int LineWidth() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  friend void FitNamesOnScreen(QWidget& window);

  void ShowOneLine();
  bool Scrolls() const;
  // The height that shows every line, the scroll bar hidden.
  int WantedHeight();
  // Takes the given height, its lines scrolling where it is less than
  // the wanted height.
  void TakeHeight(int height, int wanted);
  void PlaceScrollBar();
  // How many whole lines the label shows.
  int ShownLines() const;

  TextBreaks breaks_;
  QScrollBar* scrollBar_;
  QSize placedSize_;
  // The last lines broken, with what they were broken from: a long name is
  // broken once, not again at every paint and scroll step.
  struct BrokenLines {
    QString Text;
    int Width = -1;
    QFont Font;
    QStringList Lines;
  };
  mutable BrokenLines broken_;
};

// Gives the names of the window the lines they need, as far as the screen's
// available height lets the window grow (a window never shown on screen,
// Qt::WA_DontShowOnScreen, such as a printed page, grows as far as they
// need); beyond that they share the height left and their lines scroll.
void FitNamesOnScreen(QWidget& window);

// Grows widget by delta pixels downward (a negative delta shrinks it): every
// widget below it in its parent moves down by as much, and so on for the
// parent in its own parent, up to the window, which grows by delta too and
// stays on screen.
void GrowDownward(QWidget& widget, int delta);

// Grows widget by delta pixels rightward (a negative delta shrinks it): every
// widget right of it in its parent moves right by as much and every band
// across it (from its left or further left to beyond its right) widens by
// as much, and so on for the parent in its own parent, up to the window,
// which grows by delta too and stays on screen. Where the window would grow
// wider than the screen's available width, the widget's holder (its frame
// or page) scrolls sideways: its rows widen by delta on the holder's canvas,
// and the holder and the window only by what the screen has room for.
void GrowRightward(QWidget& widget, int delta);

}  // namespace kestrin
