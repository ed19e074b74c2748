#include "environment/EnvironmentTabs.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "environment/FormParts.h"
#include "platform/EntryField.h"
#include "platform/Fonts.h"
#include "platform/Twips.h"

namespace kestrin {

using envform::AddNote;
using envform::AddPage;
using envform::kCentred;
using envform::kGridHeadingAbove;
using envform::kGridValueTop;
using envform::kVelocityCaptions;

EnvironmentTabs::EnvironmentTabs(Variant variant, QWidget* parent) : QTabWidget(parent) {
  setObjectName(QStringLiteral("SSTab1"));
  setFont(DialogFont());
  BuildDimensions(variant);
  BuildDensities();
  BuildOrgCarb(variant);
  BuildTransVel();
  ListValueBoxes();

  // A sum fault highlights several fractions: a change in any of them
  // clears all eight.
  for (int i = 1; i <= 8; ++i) {
    connect(entries_.value(txtVolFract[i]), &EntryField::Changed, this, [this] {
      for (int k = 1; k <= 8; ++k) entries_.value(txtVolFract[k])->SetNormal();
    });
  }
  setCurrentIndex(kTabDimensions);
}

QLineEdit* EnvironmentTabs::Box(QWidget& page, int tab, const QString& name, int left, int top,
                                int width) {
  QLineEdit* box = AddBox(page, name, left, top, width);
  entries_.insert(box, new EntryField(*box));
  tabs_.insert(box, tab);
  return box;
}

void EnvironmentTabs::BuildDimensions(Variant variant) {
  QWidget* page = AddPage(*this, QStringLiteral("D&imensions"));
  const bool editor = variant == Variant::Editor;

  fmAreaDepth = AddFrame(*page, QStringLiteral("fmAreaDepth"), QString(), 120, 120, 3720, 2640);
  lblAreaHeading = AddLabel(*fmAreaDepth,
                            editor ? QStringLiteral("lblAreaTitle") : Indexed("lblArea", 0),
                            QStringLiteral("Area"), 1020, 240, 1440, 255, kCentred);
  lblDepth = AddLabel(*fmAreaDepth, QStringLiteral("lblDepth"), QStringLiteral("Depth (m)"), 2580,
                      240, 960, 255, kCentred);
  const QString rows[4] = {QStringLiteral("Air"), QStringLiteral("Water"), QStringLiteral("Soil"),
                           QStringLiteral("Sediment")};
  for (int r = 0; r < 4; ++r) {
    const int top = 600 + r * 480;
    AddLabel(*fmAreaDepth, QString(), rows[r], 120, top + 15, 840);
    if (r < 2) {
      txtArea[r + 1] = Box(*fmAreaDepth, kTabDimensions, Indexed("txtArea", r + 1), 1020, top, 1440);
    } else {
      // The editor numbers the two derived areas 3 and 4, the New
      // Environment dialog 2 and 1.
      const int index = editor ? r + 1 : 4 - r;
      AddLabel(*fmAreaDepth, Indexed("lblArea", index),
               r == 2 ? QStringLiteral("= Air - Water") : QStringLiteral("= Water"), 1020, top + 15,
               1440, 255, kCentred);
    }
    txtDepth[r + 1] = Box(*fmAreaDepth, kTabDimensions, Indexed("txtDepth", r + 1), 2580, top, 960);
  }

  fmVolFract = AddFrame(*page, QStringLiteral("fmVolFract"),
                        editor ? QStringLiteral("Volume Fractions") : QStringLiteral("Volume Fractions "),
                        3960, 120, 4560, 3240);
  struct Cell {
    int Row, Column;
    const char* Heading;
  };
  const Cell cells[9] = {{},
                         {0, 0, "Aerosol"},
                         {1, 0, "Susp. Particles"}, {1, 1, "Fish"},
                         {2, 0, "Air"}, {2, 1, "Water"}, {2, 2, "Solids"},
                         {3, 0, "Water"}, {3, 1, "Solids"}};
  const QString fractionRows[4] = {QStringLiteral("Air:"), QStringLiteral("Water:"),
                                   QStringLiteral("Soil:"), QStringLiteral("Sediment:")};
  for (int r = 0; r < 4; ++r)
    AddLabel(*fmVolFract, QString(), fractionRows[r], 120, kGridValueTop[r] + 15, 960);
  for (int i = 1; i <= 8; ++i) {
    const int left = 1140 + cells[i].Column * 1140;
    const int top = kGridValueTop[cells[i].Row];
    AddLabel(*fmVolFract, QString(), QString::fromLatin1(cells[i].Heading), left - 60,
             top - kGridHeadingAbove, 1140, 255, kCentred);
    txtVolFract[i] = Box(*fmVolFract, kTabDimensions, Indexed("txtVolFract", i), left, top, 1020);
  }
}

void EnvironmentTabs::BuildDensities() {
  QWidget* page = AddPage(*this, QStringLiteral("D&ensities"));

  lblNote = AddNote(*page, Indexed("lblNote", 1), QString(), 120, 240, 2640, 1680);
  lblFishInfo = AddNote(*page, QStringLiteral("lblFishInfo"),
                        QStringLiteral("Density of fish refers to the mass of fish / volume of fish"),
                        120, 2160, 2640, 660);

  fmDensity = AddFrame(*page, QStringLiteral("fmDensity"), QString(), 2880, 120, 5640, 3240);
  const QString rows[4] = {QStringLiteral("Air: "), QStringLiteral("Water:"), QStringLiteral("Soil:"),
                           QStringLiteral("Sediment: ")};
  for (int r = 0; r < 4; ++r)
    AddLabel(*fmDensity, QString(), rows[r], 120, kGridValueTop[r] + 15, 1080);

  auto left = [](int column) { return 1320 + column * 1380; };
  auto heading = [&](int row, int column, const char* text) {
    AddLabel(*fmDensity, QString(), QString::fromLatin1(text), left(column) - 60,
             kGridValueTop[row] - kGridHeadingAbove, 1320, 255, kCentred);
  };
  auto valueLabel = [&](const QString& name, const QString& design, int row, int column) {
    QLabel* label = AddLabel(*fmDensity, name, design, left(column), kGridValueTop[row], 1200,
                             kBoxHeight, kCentred);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return label;
  };
  auto box = [&](int index, int row, int column) {
    txtDensity[index] = Box(*fmDensity, kTabDensities, Indexed("txtDensity", index), left(column),
                            kGridValueTop[row], 1200);
  };

  heading(0, 0, "Air ");
  lblAirDens[0] = valueLabel(Indexed("lblAirDens", 0), QStringLiteral("1.305"), 0, 0);
  heading(0, 1, "Aerosol");
  box(1, 0, 1);

  heading(1, 0, "Water");
  lblWaterDens[0] = valueLabel(Indexed("lblWaterDens", 0), QStringLiteral("1000"), 1, 0);
  heading(1, 1, "Susp. Particles");
  box(2, 1, 1);
  heading(1, 2, "Fish");
  box(3, 1, 2);

  heading(2, 0, "Air");
  lblAirDens[1] = valueLabel(Indexed("lblAirDens", 1), QStringLiteral("1.305"), 2, 0);
  heading(2, 1, "Water");
  lblWaterDens[2] = valueLabel(Indexed("lblWaterDens", 2), QStringLiteral("1000"), 2, 1);
  heading(2, 2, "Solid");
  box(4, 2, 2);

  heading(3, 0, "Water");
  lblWaterDens[1] = valueLabel(Indexed("lblWaterDens", 1), QStringLiteral("1000"), 3, 0);
  heading(3, 1, "Solid");
  box(5, 3, 1);
}

void EnvironmentTabs::BuildOrgCarb(Variant variant) {
  QWidget* page = AddPage(*this, QStringLiteral("O&rg. Carb. && Advection"));
  const bool editor = variant == Variant::Editor;

  fmOrgCarb = AddFrame(*page, QStringLiteral("fmOrgCarb"),
                       editor ? QStringLiteral("Organic Carbon Mass Fraction (g/g)")
                              : QStringLiteral("Organic Carbon (g/g)"),
                       120, 120, 4080, 1800);
  const QString carbonRows[3] = {QStringLiteral("Soil"), QStringLiteral("Sediment"),
                                 QStringLiteral("Suspended Particles")};
  for (int k = 3; k <= 5; ++k) {
    const int top = 420 + (k - 3) * 420;
    AddLabel(*fmOrgCarb, QString(), carbonRows[k - 3], 240, top + 15, 1920);
    txtOrgCarb[k] = Box(*fmOrgCarb, kTabOrgCarb, Indexed("txtOrgCarb", k), 2280, top, 1320);
  }

  fmLipid = AddFrame(*page, QStringLiteral("fmLipid"),
                     editor ? QStringLiteral("Lipid Mass Fraction (g/g)") : QStringLiteral("Lipid (g/g)"),
                     120, 2040, 4080, 840);
  AddLabel(*fmLipid, QString(), QStringLiteral("Fish "), 240, 435, 1920);
  txtLipid = Box(*fmLipid, kTabOrgCarb, QStringLiteral("txtLipid"), 2280, 420, 1320);

  fmResTime = AddFrame(*page, QStringLiteral("fmResTime"),
                       QStringLiteral("Advective Flow Residence Times (h)"), 4380, 120, 4140, 1800);
  const QString timeRows[3] = {QStringLiteral("Air"), QStringLiteral("Water"),
                               QStringLiteral("Sediment (burial)")};
  const int timeIndex[3] = {1, 2, 4};
  for (int r = 0; r < 3; ++r) {
    const int top = 420 + r * 420;
    AddLabel(*fmResTime, QString(), timeRows[r], 240, top + 15, 1920);
    txtResTimeH[timeIndex[r]] =
        Box(*fmResTime, kTabOrgCarb, Indexed("txtResTimeH", timeIndex[r]), 2340, top, 1320);
  }
}

void EnvironmentTabs::BuildTransVel() {
  QWidget* page = AddPage(*this, QStringLiteral("Transport &Velocities"));

  fmTransVelocities = AddFrame(*page, QStringLiteral("fmTransVelocities"),
                               QStringLiteral("Transport Velocities (m/h)"), 120, 120, 8400, 3000);
  for (int i = 1; i <= 12; ++i) {
    const bool right = i > 6;
    const int top = 420 + ((i - 1) % 6) * 420;
    const int labelLeft = right ? 4260 : 240;
    AddLabel(*fmTransVelocities, QString(), QString::fromLatin1(kVelocityCaptions[i]), labelLeft, top + 15, 2580);
    txtTransVelocities[i] = Box(*fmTransVelocities, kTabTransVel, Indexed("txtTransVelocities", i),
                                labelLeft + 2640, top, 1200);
  }

  AddLabel(*page, QString(), QStringLiteral("Scavenging Ratio (unitless)"), 360, 3375, 2580);
  txtScavenging = Box(*page, kTabTransVel, QStringLiteral("txtScavenging"), 3000, 3360, 1200);
}

void EnvironmentTabs::ListValueBoxes() {
  int n = 0;
  for (int i = 1; i <= 2; ++i) valueBoxes_[n++] = txtArea[i];
  for (int i = 1; i <= 4; ++i) valueBoxes_[n++] = txtDepth[i];
  for (int i = 1; i <= 8; ++i) valueBoxes_[n++] = txtVolFract[i];
  for (int i = 1; i <= 5; ++i) valueBoxes_[n++] = txtDensity[i];
  for (int k = 3; k <= 5; ++k) valueBoxes_[n++] = txtOrgCarb[k];
  for (int c : {1, 2, 4}) valueBoxes_[n++] = txtResTimeH[c];
  valueBoxes_[n++] = txtLipid;
  for (int i = 1; i <= 12; ++i) valueBoxes_[n++] = txtTransVelocities[i];
  valueBoxes_[n++] = txtScavenging;
}

}  // namespace kestrin
