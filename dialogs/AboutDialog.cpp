/*
 * Shows labels, a picture and two buttons, all laid out once in the constructor. The version line
 * is copied from the simulation state at that moment, so the start texts have to be set before the
 * dialog is created. One button opens a help topic over the dialog; the other closes it and passes
 * the focus to the main window.
 */
#include "dialogs/AboutDialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "common/HelpViewer.h"
#include "platform/Controls.h"
#include "platform/DialogChrome.h"
#include "platform/MousePointer.h"
#include "platform/Pictures.h"

namespace kestrin {

// The context is kept by reference and used again when Close is clicked, so it has to outlive the
// dialog.
AboutDialog::AboutDialog(WindowContext& context, QWidget* parent) : QDialog(parent), context_(context) {
  const BusyPointer busy;
  setObjectName(QStringLiteral("AboutDialog"));

  aboutGroup_ = AddFrame(*this, QStringLiteral("aboutGroup"), QString(), 480, 240, 5895, 5775,
                         {.Font = FrameFont::Dialog});

  programIconPicture_ = AddPicture(*aboutGroup_, QStringLiteral("programIconPicture"), 1680, 360, 495, 495);
  // Stretches the icon to the label's 495-twip square, whatever pixel size it was loaded in.
  programIconPicture_->setScaledContents(true);
  programIconPicture_->setPixmap(LoadIconPicture(QStringLiteral("\\Images\\Kestrin.ico")));

  programNameLabel_ = AddLabel(*aboutGroup_, QStringLiteral("programNameLabel"), QStringLiteral("Kestrin"),
                               2520, 360, 1815, {.Font = LabelFont::ProgramName, .Height = 540});
  descriptionLabel_ =
      AddLabel(*aboutGroup_, QStringLiteral("descriptionLabel"),
               QStringLiteral("Fugacity-Based\nMultimedia Environmental Model"), 360, 960, 5175,
               {.Font = LabelFont::NameBold, .Height = 735, .Alignment = Qt::AlignHCenter | Qt::AlignTop});
  versionLabel_ = AddLabel(*aboutGroup_, QStringLiteral("versionLabel"),
                           QString::fromStdString(context_.State.Texts.VersionText), 600, 1800, 4695,
                           {.Height = 615, .Alignment = Qt::AlignHCenter | Qt::AlignTop});

  newFeaturesButton_ =
      AddButton(*aboutGroup_, QStringLiteral("newFeaturesButton"), QStringLiteral("New &Features"), 2340,
                2400, 1215, {.Font = ButtonFont::Dialog, .Height = 495, .Caption = ButtonCaption::Wrapped});
  connect(newFeaturesButton_, &QPushButton::clicked, this, &AboutDialog::OnNewFeaturesClicked);

  closeButton_ = AddButton(*this, QStringLiteral("closeButton"), QStringLiteral("&Close"), 3000, 6120, 855,
                           {.Font = ButtonFont::NameBold, .Caption = ButtonCaption::Wrapped});
  connect(closeButton_, &QPushButton::clicked, this, &AboutDialog::OnCloseClicked);

  ApplyDialogChrome(*this, {.WidthTwips = 6915, .HeightTwips = 6615, .CloseButton = closeButton_});
}

void AboutDialog::OnNewFeaturesClicked() {
  closeButton_->setFocus();
  // The null stands where other dialogs pass their title band, as this one has none.
  ShowHelp(QStringLiteral("NEWFEAT"), nullptr, this);
}

// Accepts first and moves the focus afterwards. Steps is null until someone sets it in the
// context, and then the dialog simply closes.
void AboutDialog::OnCloseClicked() {
  accept();
  if (context_.Steps != nullptr) context_.Steps->FocusButton(MainButton::Help);
}

}  // namespace kestrin
