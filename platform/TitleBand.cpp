/*
 * Paints a caption on a coloured band whose state lives only in the label's palette: the setters
 * write its Window colour, and the getters read it back.
 */
#include "platform/TitleBand.h"

#include <QPalette>

#include "platform/Fonts.h"
#include "platform/Twips.h"

namespace kestrin {

TitleBand::TitleBand(const QString& caption, QWidget* parent, double points) : QLabel(caption, parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignCenter);
  setFont(VbFont(QStringLiteral("MS Sans Serif"), points, FontWeight::Bold));
  // A child widget leaves its background unpainted by default, so the Window colour would not
  // show.
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  setPalette(palette);
  SetNormal();
}

void TitleBand::SetGrey() { SetBackColor(VbColor(kGreyBandColor)); }

void TitleBand::SetNormal() { SetBackColor(VbColor(kTitleBandColor)); }

bool TitleBand::IsGrey() const { return BackColor() == VbColor(kGreyBandColor); }

QColor TitleBand::BackColor() const { return palette().color(QPalette::Window); }

void TitleBand::SetBackColor(const QColor& color) {
  // Starts from the current palette, so the white text colour survives.
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, color);
  setPalette(palette);
}

}  // namespace kestrin
