#pragma once
// The four tabs of the two environment entry dialogs, the editor and the New
// Environment dialog: the same 39 value boxes under the same names, the
// density labels and the note. Every box clears its fault highlight when its
// text changes; a change in any volume-fraction box clears all eight, since a
// fault of a sum highlights several of them.

#include <QHash>
#include <QTabWidget>
#include <array>

#include "environment/EnvironmentRecord.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace kestrin {

class EntryField;

inline constexpr int kTabDimensions = 0;
inline constexpr int kTabDensities = 1;
inline constexpr int kTabOrganicCarbon = 2;
inline constexpr int kTabTransportVelocities = 3;

class EnvironmentTabs : public QTabWidget {
  Q_OBJECT

 public:
  // The editor and the New Environment dialog word a few captions apart.
  enum class Variant { Editor, NewEnvironment };

  EnvironmentTabs(Variant variant, QWidget* parent);

  // The value boxes, indexed as the chemists index them: element 0 (and 3 of
  // the residence times, 0 to 2 of the organic carbon) is unused.
  const std::array<QLineEdit*, 3>& AreaEdits() const { return areaEdits_; }    // 1 air, 2 water
  const std::array<QLineEdit*, 5>& DepthEdits() const { return depthEdits_; }  // 1..4
  const std::array<QLineEdit*, 9>& VolumeFractionEdits() const { return volumeFractionEdits_; }  // 1..8
  const std::array<QLineEdit*, 6>& DensityEdits() const { return densityEdits_; }                // 1..5
  const std::array<QLineEdit*, 6>& OrganicCarbonEdits() const {
    return organicCarbonEdits_;
  }  // 3 soil, 4 sediment, 5 particles
  QLineEdit* LipidEdit() const { return lipidEdit_; }
  const std::array<QLineEdit*, 5>& ResidenceTimeEdits() const {
    return residenceTimeEdits_;
  }  // 1 air, 2 water, 4 burial
  const std::array<QLineEdit*, 13>& TransportVelocityEdits() const {
    return transportVelocityEdits_;
  }  // 1..12
  QLineEdit* ScavengingRatioEdit() const { return scavengingRatioEdit_; }

  // The density labels: the air vapour's and the soil air's; the water's,
  // the sediment water's and the soil water's.
  QLabel* AirDensityLabel() const { return airDensityLabel_; }
  QLabel* WaterDensityLabel() const { return waterDensityLabel_; }
  std::array<QLabel*, 2> AirDensityLabels() const { return {airDensityLabel_, soilAirDensityLabel_}; }
  std::array<QLabel*, 3> WaterDensityLabels() const {
    return {waterDensityLabel_, sedimentWaterDensityLabel_, soilWaterDensityLabel_};
  }
  QLabel* NoteLabel() const { return noteLabel_; }
  QLabel* AreaHeadingLabel() const { return areaHeadingLabel_; }
  QGroupBox* VolumeFractionsGroup() const { return volumeFractionsGroup_; }
  QGroupBox* DensitiesGroup() const { return densitiesGroup_; }

  // The value boxes in the order of the table's fields 1 to 39.
  const std::array<QLineEdit*, kEnvironmentValueCount>& ValueEdits() const { return valueEdits_; }
  EntryField& Entry(const QLineEdit* box) const { return *entries_.value(box); }
  // The tab that holds a value box.
  int TabOf(const QLineEdit* box) const { return tabs_.value(box, -1); }

  // The texts of the value boxes in table order, and the boxes set to texts
  // as they stand (what the user typed), the start of each shown.
  std::array<QString, kEnvironmentValueCount> ValueTexts() const;
  void SetValueTexts(const std::array<QString, kEnvironmentValueCount>& texts);

 private:
  void BuildDimensions(Variant variant);
  void BuildDensities();
  void BuildOrganicCarbon(Variant variant);
  void BuildTransportVelocities();
  QLineEdit* AddEdit(QWidget& page, int tab, const QString& name, int left, int top, int width);
  void ListValueEdits();

  std::array<QLineEdit*, 3> areaEdits_{};
  std::array<QLineEdit*, 5> depthEdits_{};
  std::array<QLineEdit*, 9> volumeFractionEdits_{};
  std::array<QLineEdit*, 6> densityEdits_{};
  std::array<QLineEdit*, 6> organicCarbonEdits_{};
  QLineEdit* lipidEdit_ = nullptr;
  std::array<QLineEdit*, 5> residenceTimeEdits_{};
  std::array<QLineEdit*, 13> transportVelocityEdits_{};
  QLineEdit* scavengingRatioEdit_ = nullptr;

  QLabel* airDensityLabel_ = nullptr;
  QLabel* soilAirDensityLabel_ = nullptr;
  QLabel* waterDensityLabel_ = nullptr;
  QLabel* sedimentWaterDensityLabel_ = nullptr;
  QLabel* soilWaterDensityLabel_ = nullptr;
  QLabel* noteLabel_ = nullptr;
  QLabel* areaHeadingLabel_ = nullptr;
  QGroupBox* volumeFractionsGroup_ = nullptr;
  QGroupBox* densitiesGroup_ = nullptr;

  std::array<QLineEdit*, kEnvironmentValueCount> valueEdits_{};
  QHash<const QLineEdit*, EntryField*> entries_;
  QHash<const QLineEdit*, int> tabs_;
};

}  // namespace kestrin
