#pragma once
// The four tabs of the two environment entry dialogs, the editor and the New
// Environment dialog: the same 39 value boxes under the same names, the
// density labels and the note. Every box clears its fault highlight when its
// text changes; a change in any volume-fraction box clears all eight, since a
// fault of a sum highlights several of them.

#include <QHash>
#include <QTabWidget>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;

namespace kestrin {

class EntryField;

inline constexpr int kTabDimensions = 0;
inline constexpr int kTabDensities = 1;
inline constexpr int kTabOrgCarb = 2;
inline constexpr int kTabTransVel = 3;

inline constexpr int kEnvironmentValueCount = 39;

class EnvironmentTabs : public QTabWidget {
  Q_OBJECT

 public:
  // The editor and the New Environment dialog word a few captions apart and
  // name their area labels apart.
  enum class Variant { Editor, NewEnvironment };

  EnvironmentTabs(Variant variant, QWidget* parent);

  // Element 0 (and 3 of txtResTimeH, 0 to 2 of txtOrgCarb) is unused.
  std::array<QLineEdit*, 3> txtArea{};
  std::array<QLineEdit*, 5> txtDepth{};
  std::array<QLineEdit*, 9> txtVolFract{};
  std::array<QLineEdit*, 6> txtDensity{};
  std::array<QLineEdit*, 6> txtOrgCarb{};
  QLineEdit* txtLipid = nullptr;
  std::array<QLineEdit*, 5> txtResTimeH{};
  std::array<QLineEdit*, 13> txtTransVelocities{};
  QLineEdit* txtScavenging = nullptr;

  std::array<QLabel*, 2> lblAirDens{};    // 0 air vapour, 1 soil air
  std::array<QLabel*, 3> lblWaterDens{};  // 0 water, 1 sediment water, 2 soil water
  QLabel* lblNote = nullptr;              // lblNote(1)
  QLabel* lblFishInfo = nullptr;
  QLabel* lblAreaHeading = nullptr;       // lblAreaTitle (editor), lblArea(0) (New Environment)
  QLabel* lblDepth = nullptr;
  QGroupBox* fmAreaDepth = nullptr;
  QGroupBox* fmVolFract = nullptr;
  QGroupBox* fmDensity = nullptr;
  QGroupBox* fmOrgCarb = nullptr;
  QGroupBox* fmLipid = nullptr;
  QGroupBox* fmResTime = nullptr;
  QGroupBox* fmTransVelocities = nullptr;

  // The value boxes in the order of the table's fields 1 to 39.
  const std::array<QLineEdit*, kEnvironmentValueCount>& ValueBoxes() const { return valueBoxes_; }
  EntryField& Entry(const QLineEdit* box) const { return *entries_.value(box); }
  // The tab that holds a value box.
  int TabOf(const QLineEdit* box) const { return tabs_.value(box, -1); }

 private:
  void BuildDimensions(Variant variant);
  void BuildDensities();
  void BuildOrgCarb(Variant variant);
  void BuildTransVel();
  QLineEdit* Box(QWidget& page, int tab, const QString& name, int left, int top, int width);
  void ListValueBoxes();

  std::array<QLineEdit*, kEnvironmentValueCount> valueBoxes_{};
  QHash<const QLineEdit*, EntryField*> entries_;
  QHash<const QLineEdit*, int> tabs_;
};

}  // namespace kestrin
