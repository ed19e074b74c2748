#include "results/OutputControls.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "common/HelpViewer.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Grid.h"
#include "platform/TitleBand.h"
#include "platform/Twips.h"

namespace kestrin {

QLabel* NewLabel(QWidget* parent, const QString& name, Qt::Alignment alignment) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(alignment | Qt::AlignTop);
  return label;
}

Grid* NewGrid(QWidget* parent, const QString& name) {
  auto* grid = new Grid(parent);
  grid->setObjectName(name);
  return grid;
}

QPushButton* NewButton(QWidget* parent, const QString& name, const QString& caption, int left, int top) {
  return AddButton(*parent, name, caption, left, top, 975);
}

TitleBand* NewTitleBand(QWidget* parent, const QString& caption, int top, int width) {
  auto* band = new TitleBand(caption, parent);
  band->setObjectName(QStringLiteral("titleBand"));
  PlaceTwips(*band, 0, top, width, 255);
  return band;
}

QGroupBox* NewNameGroup(QWidget* parent, const QString& name, int left, int top, int width) {
  auto* group = new QGroupBox(parent);
  group->setObjectName(name);
  PlaceTwips(*group, left, top, width, 500);
  return group;
}

QLabel* NewNameLabel(QGroupBox* group, const QString& name, int left, int top, int width) {
  QLabel* label = NewLabel(group, name, Qt::AlignHCenter);
  label->setFont(VbFont(QStringLiteral("MS Sans Serif"), 9.75, FontWeight::Bold));
  PlaceTwips(*label, left, top, width, 255);
  return label;
}

OutputButtons AddOutputButtons(QDialog& window, WindowContext& context, const OutputButtonsSetup& setup) {
  OutputButtons buttons;
  buttons.Ok = NewButton(&window, QStringLiteral("okButton"), QStringLiteral("O&K"), setup.Left, setup.Top);
  buttons.Help =
      NewButton(&window, QStringLiteral("helpButton"), QStringLiteral("&Help"), setup.Left + 1200, setup.Top);
  const std::optional<MainButton> next = setup.NextStep;
  QObject::connect(buttons.Ok, &QPushButton::clicked, &window, [&window, &context, next] {
    window.done(QDialog::Accepted);
    if (next && context.Steps) context.Steps->FocusButton(*next);
  });
  QPushButton* ok = buttons.Ok;
  TitleBand* band = setup.Band;
  const QString topic = setup.HelpTopic;
  QObject::connect(buttons.Help, &QPushButton::clicked, &window, [&window, ok, band, topic] {
    ok->setFocus();
    ShowHelp(topic, band, &window);
  });
  return buttons;
}

}  // namespace kestrin
