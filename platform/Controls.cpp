#include "platform/Controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "platform/EntryField.h"
#include "platform/Fonts.h"
#include "platform/NumberEdit.h"
#include "platform/Twips.h"
#include "platform/WholeTextLabel.h"

namespace kestrin {

QString RowName(const char* singular, int index) { return QLatin1String(singular) + QString::number(index); }

namespace {

template <typename Label>
Label* PlaceLabel(Label* label, const QString& name, int left, int top, int width, int height,
                  Qt::Alignment alignment) {
  if (!name.isEmpty()) label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setFont(DialogFont());
  label->setAlignment(alignment);
  PlaceTwips(*label, left, top, width, height);
  return label;
}

}  // namespace

QLabel* AddCaption(QWidget& parent, const QString& name, const QString& text, int left, int top, int width,
                   int height) {
  auto* label = new QLabel(text, &parent);
  if (!name.isEmpty()) label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  if (width > 0) {
    PlaceTwips(*label, left, top, width, height);
  } else {
    MoveTwips(*label, left, top);
    label->adjustSize();
  }
  return label;
}

WholeTextLabel* AddValueLabel(QWidget& parent, const QString& name, int left, int top, int width) {
  auto* label = new WholeTextLabel(&parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  PlaceTwips(*label, left, top, width, kValueLabelHeight);
  return label;
}

QLineEdit* AddEntryBox(QWidget& parent, const QString& name, int left, int top, int width) {
  auto* box = new QLineEdit(&parent);
  box->setObjectName(name);
  PlaceTwips(*box, left, top, width, kBoxHeight);
  new EntryField(*box);
  return box;
}

NumberEdit* AddNumberBox(QWidget& parent, const QString& name, int left, int top, int width) {
  auto* box = new NumberEdit(&parent);
  box->setObjectName(name);
  box->setFont(DialogFont());
  PlaceTwips(*box, left, top, width, kBoxHeight);
  new EntryField(*box);
  return box;
}

QLabel* AddLabel(QWidget& parent, const QString& name, const QString& text, int left, int top, int width,
                 int height, Qt::Alignment alignment) {
  return PlaceLabel(new QLabel(text, &parent), name, left, top, width, height, alignment);
}

WholeTextLabel* AddWholeTextLabel(QWidget& parent, const QString& name, int left, int top, int width,
                                  int height, Qt::Alignment alignment) {
  return PlaceLabel(new WholeTextLabel(&parent), name, left, top, width, height, alignment);
}

QLineEdit* AddBox(QWidget& parent, const QString& name, int left, int top, int width, int height) {
  auto* box = new QLineEdit(&parent);
  box->setObjectName(name);
  box->setFont(DialogFont());
  PlaceTwips(*box, left, top, width, height);
  return box;
}

QGroupBox* AddFrame(QWidget& parent, const QString& name, const QString& caption, int left, int top,
                    int width, int height) {
  auto* frame = new QGroupBox(caption, &parent);
  if (!name.isEmpty()) frame->setObjectName(name);
  frame->setFont(DialogFont(true));
  PlaceTwips(*frame, left, top, width, height);
  return frame;
}

QPushButton* AddButton(QWidget& parent, const QString& name, const QString& caption, int left, int top,
                       int width, int height, bool bold) {
  auto* button = new QPushButton(caption, &parent);
  button->setObjectName(name);
  button->setFont(DialogFont(bold));
  PlaceTwips(*button, left, top, width, height);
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
