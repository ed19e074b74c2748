/*
 * Builds the controls that output windows share, placing them in twips on the parent they are
 * given, and connects OK and Help to the window, the main window's focus and the help viewer.
 */
#include "results/OutputControls.h"

#include <QDialog>
#include <QGroupBox>
#include <QPushButton>

#include "common/HelpViewer.h"
#include "platform/Controls.h"
#include "platform/TitleBand.h"
#include "platform/WholeTextLabel.h"

namespace kestrin {

QGroupBox* AddNameGroup(QWidget& parent, const QString& name, int left, int top, int width) {
  return AddFrame(parent, name, QString(), left, top, width, 500, {.Font = FrameFont::Dialog});
}

WholeTextLabel* AddNameLabel(QGroupBox& group, const QString& name, int left, int top, int width) {
  return AddWholeTextLabel(group, name, TextBreaks::IntoLines, left, top, width,
                           {.Font = LabelFont::NameBold, .Alignment = Qt::AlignHCenter | Qt::AlignTop});
}

OutputButtons AddOutputButtons(QDialog& window, WindowContext& context, const OutputButtonsSetup& setup) {
  OutputButtons buttons;
  buttons.Ok =
      AddButton(window, QStringLiteral("okButton"), QStringLiteral("O&K"), setup.Left, setup.Top, 975);
  buttons.Help = AddButton(window, QStringLiteral("helpButton"), QStringLiteral("&Help"), setup.Left + 1200,
                           setup.Top, 975);
  // Copied out of setup because the click comes after this call has returned; context is held by
  // reference and must outlive the window.
  const std::optional<MainButton> next = setup.NextStep;
  QObject::connect(buttons.Ok, &QPushButton::clicked, &window, [&window, &context, next] {
    window.done(QDialog::Accepted);
    // Steps may be null; OK then just closes the window, as it does without a next step.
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
