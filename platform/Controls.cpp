#include "platform/Controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "platform/NumberEdit.h"
#include "platform/Twips.h"
#include "platform/WholeTextLabel.h"

namespace kestrin {

QString RowName(const char* singular, int index) { return QLatin1String(singular) + QString::number(index); }

namespace {

template <typename Label>
Label* PlaceLabel(Label* label, const QString& name, int left, int top, int width,
                  const LabelOptions& options) {
  if (!name.isEmpty()) label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  if (options.Font != LabelFont::Inherited)
    label->setFont(DialogFont(options.Font == LabelFont::DialogBold ? FontWeight::Bold : FontWeight::Plain));
  label->setAlignment(options.Alignment);
  if (width == kFitText) {
    MoveTwips(*label, left, top);
    label->adjustSize();
  } else {
    PlaceTwips(*label, left, top, width, options.Height);
  }
  return label;
}

template <typename Box>
Box* PlaceBox(Box* box, const QString& name, int left, int top, int width) {
  box->setObjectName(name);
  box->setFont(DialogFont());
  PlaceTwips(*box, left, top, width, kBoxHeight);
  return box;
}

}  // namespace

QLabel* AddLabel(QWidget& parent, const QString& name, const QString& text, int left, int top, int width,
                 const LabelOptions& options) {
  return PlaceLabel(new QLabel(text, &parent), name, left, top, width, options);
}

WholeTextLabel* AddWholeTextLabel(QWidget& parent, const QString& name, TextBreaks breaks, int left, int top,
                                  int width, const LabelOptions& options) {
  return PlaceLabel(new WholeTextLabel(&parent, breaks), name, left, top, width, options);
}

QLineEdit* AddEntryBox(QWidget& parent, const QString& name, int left, int top, int width, FaultMark mark) {
  QLineEdit* box = PlaceBox(new QLineEdit(&parent), name, left, top, width);
  new EntryField(*box, mark);
  return box;
}

NumberEdit* AddNumberBox(QWidget& parent, const QString& name, int left, int top, int width) {
  NumberEdit* box = PlaceBox(new NumberEdit(&parent), name, left, top, width);
  new EntryField(*box);
  return box;
}

QGroupBox* AddFrame(QWidget& parent, const QString& name, const QString& caption, int left, int top,
                    int width, int height) {
  auto* frame = new QGroupBox(caption, &parent);
  if (!name.isEmpty()) frame->setObjectName(name);
  frame->setFont(DialogFont(FontWeight::Bold));
  PlaceTwips(*frame, left, top, width, height);
  return frame;
}

QPushButton* AddButton(QWidget& parent, const QString& name, const QString& caption, int left, int top,
                       int width, FontWeight weight) {
  auto* button = new QPushButton(caption, &parent);
  button->setObjectName(name);
  button->setFont(DialogFont(weight));
  PlaceTwips(*button, left, top, width, kButtonHeight);
  return button;
}

QCheckBox* AddCheckBox(QWidget& parent, const QString& name, const QString& caption, int left, int top,
                       int width, int height) {
  auto* box = new QCheckBox(caption, &parent);
  box->setObjectName(name);
  box->setFont(DialogFont());
  PlaceTwips(*box, left, top, width, height);
  return box;
}

void UseWhitePage(QWidget& page) {
  page.setFont(DialogFont());
  QPalette white = page.palette();
  white.setColor(QPalette::Window, VbColor(0xFFFFFF));
  page.setPalette(white);
  page.setAutoFillBackground(true);
}

}  // namespace kestrin
