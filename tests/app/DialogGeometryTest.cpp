// Every widget of every dialog of the chemical and of the environment, in
// each state that shows other widgets (a type's group, a tab page, a
// request), with today's names and values: its place and size in its window
// and whether it is on show, against the list checked in beside this test
// (DialogGeometry.txt). A box moved by a miscounted row step, a group grown
// by a line, a label made wider: each fails here, naming the widgets that
// moved and where they were.
//
// The list holds one line per widget, sorted by dialog, state and the
// widget's path in its window (object names, or class and index among the
// siblings of its class where a widget has no name), so that a new field
// adds its own lines and moves only the lines of the widgets it moves. A
// layout changed on purpose writes the list again:
//
//   KESTRIN_WRITE_GEOMETRY=1 build/bin/app_tests --gtest_filter='DialogGeometry.*'
//
// and `git diff tests/app/DialogGeometry.txt` then shows the changed
// widgets' lines. The places depend on the fonts the set-up installs, the
// offscreen platform and the screen size the walk sets, not on the machine
// or the build's folder.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "app/DialogWalks.h"
#include "platform/Screen.h"

namespace kestrin::test {
namespace {

const QString kListPath = QStringLiteral(KESTRIN_SOURCE_DIR "/tests/app/DialogGeometry.txt");

// The widget's step in its parent's path: its object name, with its index
// among the siblings of that name where it is not the only one, or its class
// and its index among the unnamed siblings of its class.
QString PathStep(const QWidget& widget) {
  const QWidget* parent = widget.parentWidget();
  if (parent == nullptr) return QString();
  const QString name = widget.objectName();
  int index = 0;
  int alike = 0;
  for (const QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (sibling->isWindow()) continue;
    const bool same = name.isEmpty()
                          ? sibling->objectName().isEmpty() && sibling->metaObject() == widget.metaObject()
                          : sibling->objectName() == name;
    if (!same) continue;
    if (sibling == &widget) index = alike;
    ++alike;
  }
  if (name.isEmpty())
    return QStringLiteral("%1#%2").arg(QLatin1String(widget.metaObject()->className())).arg(index);
  return alike == 1 ? name : QStringLiteral("%1#%2").arg(name).arg(index);
}

// A line for the widget and one for each widget inside it that is not a
// window of its own: where it lies in its window, how big it is, whether
// it is on show.
void ListWidgets(const QWidget& widget, const QWidget& window, const QString& prefix, const QString& path,
                 QStringList& lines) {
  const QPoint place = widget.mapTo(&window, QPoint(0, 0));
  lines << QStringLiteral("%1%2 | %3,%4 %5x%6 %7")
               .arg(prefix, path.isEmpty() ? QStringLiteral("(window)") : path)
               .arg(place.x())
               .arg(place.y())
               .arg(widget.width())
               .arg(widget.height())
               .arg(widget.isVisibleTo(&window) || &widget == &window ? QStringLiteral("shown")
                                                                      : QStringLiteral("hidden"));
  for (const QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow()) continue;
    ListWidgets(*child, window, prefix, path.isEmpty() ? PathStep(*child) : path + u'/' + PathStep(*child),
                lines);
  }
}

// The lines of every dialog in every state, sorted.
QStringList GeometryOfEveryDialog() {
  const ScreenSizeOverride screen(kDialogScreen);
  DialogProgram program;
  QStringList lines;
  for (const DialogWalk& walk : DialogWalks()) {
    walk.Walk(program, DialogTexts::Today, [&](QWidget& window, const std::string& state) {
      window.show();
      QApplication::processEvents();
      ListWidgets(window, window,
                  QStringLiteral("%1 | %2 | ").arg(QLatin1String(walk.Name), QString::fromStdString(state)),
                  {}, lines);
    });
  }
  lines.sort();
  return lines;
}

// The lines by what they are about: the dialog, the state and the widget.
std::map<QString, QString> ByWidget(const QStringList& lines) {
  std::map<QString, QString> places;
  for (const QString& line : lines) {
    const qsizetype split = line.lastIndexOf(QStringLiteral(" | "));
    places[line.left(split)] = line.mid(split + 3);
  }
  return places;
}

TEST(DialogGeometry, EveryWidgetOfEveryDialogLiesWhereTheListSays) {
  const QStringList now = GeometryOfEveryDialog();
  ASSERT_FALSE(now.isEmpty());
  QFile list(kListPath);
  if (qEnvironmentVariableIsSet("KESTRIN_WRITE_GEOMETRY")) {
    ASSERT_TRUE(list.open(QIODevice::WriteOnly | QIODevice::Truncate)) << kListPath.toStdString();
    list.write((now.join(u'\n') + u'\n').toUtf8());
    std::cout << "wrote " << now.size() << " lines to " << kListPath.toStdString() << "\n";
    return;
  }
  ASSERT_TRUE(list.open(QIODevice::ReadOnly)) << kListPath.toStdString();
  const QStringList listed = QString::fromUtf8(list.readAll()).split(u'\n', Qt::SkipEmptyParts);
  const std::map<QString, QString> was = ByWidget(listed);
  const std::map<QString, QString> is = ByWidget(now);
  std::vector<std::string> changes;
  for (const auto& [widget, place] : is) {
    const auto listedPlace = was.find(widget);
    if (listedPlace == was.end())
      changes.push_back(widget.toStdString() + ": " + place.toStdString() + ", not in the list");
    else if (listedPlace->second != place)
      changes.push_back(widget.toStdString() + ": " + place.toStdString() + ", listed " +
                        listedPlace->second.toStdString());
  }
  for (const auto& [widget, place] : was) {
    if (is.find(widget) == is.end())
      changes.push_back(widget.toStdString() + ": listed " + place.toStdString() + ", not in the dialog");
  }
  std::string shown;
  for (const std::string& change : changes) shown += "\n  " + change;
  EXPECT_TRUE(changes.empty()) << changes.size() << " widgets lie elsewhere than the list says (a layout "
                               << "changed on purpose writes the list again with KESTRIN_WRITE_GEOMETRY=1):"
                               << shown;
}

}  // namespace
}  // namespace kestrin::test
