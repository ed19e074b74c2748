#pragma once
// The four tabs of the two environment entry dialogs, the editor and the New
// Environment dialog: the same value boxes under the same names (one for each
// value of the field table), the density labels and the note. The boxes hold no
// environment of their own: the window shows its draft in them and follows
// every change of a box's text. Every box clears its fault highlight when its
// text changes; a change in any volume-fraction box clears all eight, since a
// fault of a sum highlights several of them.

#include <QHash>
#include <QTabWidget>
#include <array>
#include <cstddef>
#include <vector>

#include "environment/EnvironmentLayout.h"
#include "environment/EnvironmentRecord.h"
#include "model/SimulationState.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace kestrin {

class EntryField;

// The tab that holds a row of boxes.
inline int TabOfRow(EnvironmentRow row) { return environmentlayout::LayoutOfRow(row).Tab; }

class EnvironmentTabs : public QTabWidget {
  Q_OBJECT

 public:
  // The editor and the New Environment dialog word a few captions apart.
  enum class Variant { Editor, NewEnvironment };

  EnvironmentTabs(Variant variant, QWidget* parent);

  // The box of a value field (every field but the name), and the box at an
  // index of a row of boxes.
  QLineEdit* Edit(EnvironmentField field) const { return edits_[static_cast<std::size_t>(field)]; }
  QLineEdit* Edit(EnvironmentRow group, int index = 0) const {
    return Edit(environments::FieldAtSlot(group, index));
  }

  // The labels of the program's own densities of air or of water on show
  // (kProgramDensities' order), the first of them the one the Cancel snapshot
  // keeps; none where a field gives the density.
  std::vector<QLabel*> DensityLabels(OwnDensity value) const;
  QLabel* NoteLabel() const { return noteLabel_; }
  QLabel* AreaHeadingLabel() const { return areaHeadingLabel_; }
  QGroupBox* DensitiesGroup() const { return densitiesGroup_; }

  // The value boxes, every field's but the name's, in the table's order.
  const std::array<QLineEdit*, kEnvironmentValueCount>& ValueEdits() const { return valueEdits_; }
  EntryField& Entry(const QLineEdit* box) const { return *entries_.value(box); }
  // The tab that holds a value box.
  int TabOf(const QLineEdit* box) const { return tabs_.value(box, -1); }

  // Every value box shows the draft's text of its field from its start; a
  // number wider than its box in a form that fits (platform/NumberEdit).
  void ShowValues(const EnvironmentDraft& draft);

 signals:
  // A value box's text changed, typed or set.
  void ValueChanged(EnvironmentField field, const QString& text);

 private:
  void BuildDimensions(Variant variant);
  void BuildDensities(Variant variant);
  void BuildOrganicCarbon(Variant variant);
  void BuildTransportVelocities(Variant variant);
  // The rows of labelled fields of a tab, with their frames' captions in the
  // variant's wording.
  void AddFieldRows(QWidget& page, int tab, Variant variant);
  QLineEdit* AddEdit(QWidget& page, int tab, EnvironmentField field, int left, int top, int width);

  std::array<QLineEdit*, kEnvironmentFieldCount> edits_{};
  std::array<QLineEdit*, kEnvironmentValueCount> valueEdits_{};

  std::array<QLabel*, kProgramDensities.size()> programDensityLabels_{};
  QLabel* noteLabel_ = nullptr;
  QLabel* areaHeadingLabel_ = nullptr;
  QGroupBox* densitiesGroup_ = nullptr;

  QHash<const QLineEdit*, EntryField*> entries_;
  QHash<const QLineEdit*, int> tabs_;
};

// The note under the densities that the editor and the New Environment
// dialog show: the density of air vapour as their labels show it, and that
// of pure water.
QString DensityNote(const SimulationState& state);

}  // namespace kestrin
