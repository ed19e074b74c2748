#pragma once
// The labels of the process diagram laid over its picture, shared by the
// diagram window and the printed diagram page. Both show the same texts;
// each places the labels where its own rendering of the picture has them.

#include <QPoint>
#include <QRect>
#include <Qt>
#include <array>

#include "model/SimulationState.h"

class QFrame;
class QLabel;
class QString;
class QSvgRenderer;
class QWidget;

namespace kestrin {

struct DiagramTexts;
class WholeTextLabel;

inline constexpr int kDiagramWidthTwips = 8985;
inline constexpr int kDiagramHeightTwips = 6375;

// A label's place in twips and its alignment.
struct LabelPlace {
  int left, top, width, height;
  Qt::Alignment alignment;
};

struct DiagramTitlePlaces {
  LabelPlace ProgramName, Version, ChemicalInEnvironment;
};

struct DiagramValuePlaces {
  std::array<LabelPlace, 4> Emissions;  // into air, water, soil, sediment
  LabelPlace AirInflow, WaterInflow;
  std::array<LabelPlace, 4> Amounts;  // inside the compartments' boxes
  std::array<LabelPlace, 4> Concentrations;
  std::array<LabelPlace, 7> TransferRates;  // in the order of the transfer pairs
  LabelPlace AirAdvection, AirReaction, WaterAdvection, WaterReaction, SoilReaction, SedimentAdvection,
      SedimentReaction;
  LabelPlace ResidenceTime;  // the block of residence times and totals
};

// The places of the value labels that the diagram's picture is drawn for:
// each value beside its arrow or inside its box, clear of every line.
DiagramValuePlaces ValuePlacesOnPicture();

// A transparent, borderless plain-text label at its place in twips; its
// text wraps at word breaks within its width.
QLabel* NewDiagramLabel(QWidget& parent, const QString& name, const LabelPlace& place);

// The diagram's labels, named as the texts they show. The window and the
// page that derive from it build them on themselves and fill them.
class DiagramLabels {
 protected:
  // The program name, version and "<chemical>  in  <environment>" lines.
  void BuildTitleLabels(QWidget& page, const DiagramTitlePlaces& places);
  // The value labels and the dotted frame around the picture's key.
  void BuildValueLabels(QWidget& page, const DiagramValuePlaces& places);
  // Every text but the residence-time block (residenceTimeLabel_), which the
  // window and the page word differently.
  void ShowTexts(const DiagramTexts& texts, const SimulationState& s);
  // The diagram's picture over the page from top down, when it was found
  // and read.
  // The picture with its top left corner at origin, its top moved down by
  // top, drawn inside clip (all of the page where empty).
  static void PaintPicture(QWidget& page, QSvgRenderer& picture, int top, QPoint origin = {},
                           QRect clip = {});

  QLabel* programNameLabel_;
  QLabel* versionLabel_;
  WholeTextLabel* chemicalInEnvironmentLabel_;  // "<chemical>  in  <environment>"
  std::array<QLabel*, 4> emissionLabels_;       // into air, water, soil, sediment
  QLabel* airInflowLabel_;
  QLabel* waterInflowLabel_;
  std::array<QLabel*, 4> amountLabels_;         // amount, share and fugacity of each compartment
  std::array<QLabel*, 4> concentrationLabels_;  // air, water, soil solids, sediment solids
  std::array<QLabel*, 7> transferRateLabels_;   // 1->2, 1->3, 2->1, 2->4, 3->1, 3->2, 4->2
  QLabel* airAdvectionLabel_;
  QLabel* airReactionLabel_;
  QLabel* waterAdvectionLabel_;
  QLabel* waterReactionLabel_;
  QLabel* soilReactionLabel_;
  QLabel* sedimentAdvectionLabel_;
  QLabel* sedimentReactionLabel_;
  QLabel* residenceTimeLabel_;  // the residence times and totals
  QFrame* arrowKeyFrame_;       // the dotted frame around the key to the arrows
};

}  // namespace kestrin
