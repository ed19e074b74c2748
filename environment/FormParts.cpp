/*
 * Creates the controls of the environment windows one at a time: a helper builds a Qt widget, sets
 * its dialog font and, except for a tab page, places it in twips. The parent or tab widget owns
 * what is made, so a caller may keep the returned pointer but must not delete it. The helpers
 * share no state and can be called in any order.
 */
#include "environment/FormParts.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "platform/Fonts.h"
#include "platform/Twips.h"

namespace kestrin::envform {

const char* const kVelocityCaptions[13] = {nullptr,
                                           "Air side air-water MTC",       "Water side air-water MTC",
                                           "Rain rate",                    "Aerosol dry deposition",
                                           "Soil-air phase diffusion MTC", "Soil-water phase diffusion MTC",
                                           "Soil-air boundary layer MTC",  "Sediment-water diffusion MTC",
                                           "Sediment deposition",          "Sediment resuspension ",
                                           "Soil-water runoff rate",       "Soil-solids runoff rate"};

// The base goes in before the index, so a base that itself held a marker such as %1 would catch
// the index.
QString Indexed(const char* base, int index) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(base)).arg(index);
}

QLabel* AddLabel(QWidget& parent, const QString& name, const QString& text, int left, int top,
                 int width, int height, Qt::Alignment alignment) {
  auto* label = new QLabel(text, &parent);
  if (!name.isEmpty()) label->setObjectName(name);
  // Left to itself, a QLabel guesses the format, and a text that looks like markup would be shown
  // as rich text.
  label->setTextFormat(Qt::PlainText);
  label->setFont(DialogFont());
  label->setAlignment(alignment);
  PlaceTwips(*label, left, top, width, height);
  return label;
}

QLabel* AddNote(QWidget& parent, const QString& name, const QString& text, int left, int top,
                int width, int height) {
  QLabel* label = AddLabel(parent, name, text, left, top, width, height, Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(true);
  return label;
}

QLineEdit* AddBox(QWidget& parent, const QString& name, int left, int top, int width, int height) {
  auto* box = new QLineEdit(&parent);
  box->setObjectName(name);
  box->setFont(DialogFont());
  PlaceTwips(*box, left, top, width, height);
  return box;
}

QGroupBox* AddFrame(QWidget& parent, const QString& name, const QString& caption, int left,
                    int top, int width, int height) {
  auto* frame = new QGroupBox(caption, &parent);
  if (!name.isEmpty()) frame->setObjectName(name);
  // Qt passes a parent's font down to children without one of their own; the other helpers set the
  // plain font on each control, which keeps this bold off them.
  frame->setFont(DialogFont(true));
  PlaceTwips(*frame, left, top, width, height);
  return frame;
}

QWidget* AddPage(QTabWidget& tabs, const QString& caption) {
  // Made without a parent, since addTab hands the page to the tab widget, which owns it from then
  // on.
  auto* page = new QWidget;
  page->setFont(DialogFont());
  tabs.addTab(page, caption);
  return page;
}

QPushButton* AddButton(QWidget& parent, const QString& name, const QString& caption, int left,
                       int top, int width, int height, bool bold) {
  auto* button = new QPushButton(caption, &parent);
  button->setObjectName(name);
  button->setFont(DialogFont(bold));
  PlaceTwips(*button, left, top, width, height);
  return button;
}

}  // namespace kestrin::envform
