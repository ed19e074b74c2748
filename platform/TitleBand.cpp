#include "platform/TitleBand.h"

#include <QHash>
#include <QPalette>

#include "platform/Fonts.h"
#include "platform/Twips.h"

namespace kestrin {
namespace {

QHash<QString, TitleBand*>& Registry() {
  static QHash<QString, TitleBand*> registry;
  return registry;
}

}  // namespace

TitleBand::TitleBand(const QString& formName, const QString& caption, QWidget* parent,
                     double points)
    : QLabel(caption, parent), formName_(formName) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignCenter);
  setFont(VbFont(QStringLiteral("MS Sans Serif"), points, true));
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  setPalette(palette);
  SetNormal();
  Registry().insert(formName_, this);
}

TitleBand::~TitleBand() {
  auto it = Registry().find(formName_);
  if (it != Registry().end() && it.value() == this) Registry().erase(it);
}

void TitleBand::SetGrey() { SetBackColor(VbColor(kGreyBandColor)); }

void TitleBand::SetNormal() { SetBackColor(VbColor(kTitleBandColor)); }

bool TitleBand::IsGrey() const { return BackColor() == VbColor(kGreyBandColor); }

QColor TitleBand::BackColor() const { return palette().color(QPalette::Window); }

void TitleBand::SetBackColor(const QColor& color) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, color);
  setPalette(palette);
}

TitleBand* TitleBand::Find(const QString& formName) { return Registry().value(formName, nullptr); }

void TitleBand::Restore(const QString& formName) {
  if (TitleBand* band = Find(formName)) band->SetNormal();
}

}  // namespace kestrin
