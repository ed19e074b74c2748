#pragma once
// Fonts by the names the layouts are designed with. The Windows font names
// are mapped to metric-compatible fonts: "MS Sans Serif" and "Arial" to
// Liberation Sans, "Times New Roman" to Liberation Serif, "Courier New" to
// Liberation Mono. Sizes are in points at 96 dots to the inch, the scale the
// twips layouts assume, whatever the screen reports.

#include <QFont>
#include <QString>

namespace kestrin {

// Registers the substitutions with QFont once at start-up, so that a font
// asked for by its Windows name (in a rich text, say) finds its stand-in.
void InstallFontSubstitutions();

// The stand-in family of a Windows font name; other names are kept.
QString FontFamily(const QString& windowsName);

enum class FontWeight { Plain, Bold };

// A font by Windows name and point size, upright and not underlined.
QFont VbFont(const QString& windowsName, double points, FontWeight weight = FontWeight::Plain);

// The dialogs' font: "MS Sans Serif" 8.25 point.
QFont DialogFont(FontWeight weight = FontWeight::Plain);

}  // namespace kestrin
