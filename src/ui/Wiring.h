// How the pages reach their controls and hear the user: each control is resolved once, by its
// name, right after the window is built, and its signals are connected to the page's own
// member functions through the helpers below. Each helper carries its kind's event rule, and
// every handler runs behind one catch point per delivered event.
#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <cstdio>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

#include "ui/layout/ControlHost.h"

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPainter;
class Canvas;

namespace lz9 {

// The control of that name and kind. A control that is missing or of another kind is a fault
// of the program's own tables: the start stops with its name, so no later use meets nullptr.
template <typename T>
T* Require(const ControlHost& host, const std::string& name) {
  QObject* found = host.ControlByName(name);
  if (found == nullptr) throw std::runtime_error("no control named " + name);
  T* control = qobject_cast<T*>(found);
  if (control == nullptr) {
    throw std::runtime_error(name + " is a " + found->metaObject()->className() + ", not a " +
                             T::staticMetaObject.className());
  }
  return control;
}

// The one catch point of an event delivered to a handler: a failure is reported on stderr and
// never leaves the Qt signal or paint call. `what` names the handler (control + "_" + event).
template <typename F>
void Deliver(const QString& what, F&& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lz9: %s failed: %s\n", qPrintable(what), e.what());
  } catch (...) {
    std::fprintf(stderr, "lz9: %s failed\n", qPrintable(what));
  }
}

// An editable selector's text counts on a pick from its list, on Return, when the focus leaves
// the box, and when a command takes in the typed text first (TypedTextCommit).
void OnTypedText(QComboBox* box, std::function<void()> handler);
// A popup menu: the user's pick.
void OnActivated(QComboBox* popup, std::function<void()> handler);
// A button or check box: the user's click.
void OnClicked(QAbstractButton* button, std::function<void()> handler);
// A list's selection, after a selection the user cleared has been made to read as no row.
void OnSelectionChanged(QListWidget* list, std::function<void()> handler);
void OnDoubleClick(QListWidget* list, std::function<void()> handler);
// Paints each cell's background before the default item is drawn on top.
void OnCellPaint(QListWidget* list,
                 std::function<void(QPainter* g, int row, int column, const QRect& cell)> handler);
// A press in a canvas, at the canvas's own coordinates.
void OnPress(Canvas* canvas, std::function<void(int x, int y)> handler);
// A text field: every key release, and every edit without one of its own (a paste, a drop, an
// input method).
void OnTextEdit(QLineEdit* field, std::function<void()> handler);

}  // namespace lz9
