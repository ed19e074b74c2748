#include "environment/EnvironmentLayout.h"

#include <QLabel>
#include <QTabWidget>

#include "platform/Fonts.h"

namespace kestrin::environmentlayout {

const char* const kVelocityCaptions[13] = {nullptr,
                                           "Air side air-water MTC",
                                           "Water side air-water MTC",
                                           "Rain rate",
                                           "Aerosol dry deposition",
                                           "Soil-air phase diffusion MTC",
                                           "Soil-water phase diffusion MTC",
                                           "Soil-air boundary layer MTC",
                                           "Sediment-water diffusion MTC",
                                           "Sediment deposition",
                                           "Sediment resuspension ",
                                           "Soil-water runoff rate",
                                           "Soil-solids runoff rate"};

QLabel* AddNote(QWidget& parent, const QString& name, const QString& text, int left, int top, int width,
                int height) {
  QLabel* label = AddLabel(parent, name, text, left, top, width, height, Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(true);
  return label;
}

QWidget* AddPage(QTabWidget& tabs, const QString& caption) {
  auto* page = new QWidget;
  page->setFont(DialogFont());
  tabs.addTab(page, caption);
  return page;
}

}  // namespace kestrin::environmentlayout
