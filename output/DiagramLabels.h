#pragma once
// The labels of the process diagram laid over its picture, shared by the
// diagram window and the printed diagram page. Both show the same texts;
// each places the labels where its own rendering of the picture has them.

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

inline constexpr int kDiagramWidthTwips = 8985;
inline constexpr int kDiagramHeightTwips = 6375;

// A label's place in twips and its alignment.
struct LabelPlace {
  int left, top, width, height;
  Qt::Alignment alignment;
};

struct DiagramTitlePlaces {
  LabelPlace Label19, lblVersion, Label1;
};

struct DiagramValuePlaces {
  std::array<LabelPlace, 4> Emis;
  LabelPlace InflowRateAir, InflowRateWat;
  std::array<LabelPlace, 4> Medium;
  std::array<LabelPlace, 4> ConcNg;
  std::array<LabelPlace, 7> TransRateK;
  LabelPlace Label10, Label11, Label12, Label13, Label14, Label16, Label17, Label8;
};

// The places of the value labels that the diagram's picture is drawn for:
// each value beside its arrow or inside its box, clear of every line.
DiagramValuePlaces ValuePlacesOnPicture();

// A transparent, borderless plain-text label at its place in twips; its
// text wraps at word breaks within its width.
QLabel* NewDiagramLabel(QWidget& parent, const QString& name, const LabelPlace& place);

class DiagramLabels {
 public:
  QLabel* Label19;
  QLabel* lblVersion;
  QLabel* Label1;
  std::array<QLabel*, 4> lblEmis;
  QLabel* lblInflowRateAir;
  QLabel* lblInflowRateWat;
  std::array<QLabel*, 4> lblMedium;
  std::array<QLabel*, 4> lblConcNg;
  std::array<QLabel*, 7> lblTransRateK;
  QLabel* Label10;
  QLabel* Label11;
  QLabel* Label12;
  QLabel* Label13;
  QLabel* Label14;
  QLabel* Label16;
  QLabel* Label17;
  QLabel* Label8;
  QFrame* Shape1;

 protected:
  // The program name, version and "<chemical>  in  <environment>" lines.
  void BuildTitleLabels(QWidget& page, const DiagramTitlePlaces& places);
  // The value labels and the dotted frame around the picture's key.
  void BuildValueLabels(QWidget& page, const DiagramValuePlaces& places);
  // Every text but the residence-time block (Label8), which the window and
  // the page word differently.
  void ShowTexts(const DiagramTexts& texts, const SimulationState& s);
  // The diagram's picture over the whole page, when it was found and read.
  static void PaintPicture(QWidget& page, QSvgRenderer& picture);
};

}  // namespace kestrin
