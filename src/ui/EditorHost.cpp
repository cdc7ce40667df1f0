/*
 * Typed lookups over the by-name registry: each getter passes its name to one template, which asks
 * ControlByName and casts the result to the getter's widget kind. Nothing is cached or reported,
 * so each call searches again, and nullptr means either a missing name or a control of another
 * kind.
 */
#include "ui/EditorHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include "ui/layout/Canvas.h"

namespace lz9 {
namespace {

// The control of that name when it is of kind T.
template <typename T>
T* Find(const EditorHost& w, const std::string& name) {
  // qobject_cast turns a null input into nullptr, so an unknown name needs no check before it.
  return qobject_cast<T*>(w.ControlByName(name));
}

}  // namespace

QTabWidget* EditorHost::TabPanel(const std::string& n) const { return Find<QTabWidget>(*this, n); }
QGroupBox* EditorHost::GroupBox(const std::string& n) const { return Find<QGroupBox>(*this, n); }
QLabel* EditorHost::Label(const std::string& n) const { return Find<QLabel>(*this, n); }
QLineEdit* EditorHost::TextField(const std::string& n) const { return Find<QLineEdit>(*this, n); }
QComboBox* EditorHost::ComboBox(const std::string& n) const { return Find<QComboBox>(*this, n); }
QCheckBox* EditorHost::CheckBox(const std::string& n) const { return Find<QCheckBox>(*this, n); }
QListWidget* EditorHost::ListBox(const std::string& n) const { return Find<QListWidget>(*this, n); }
QPushButton* EditorHost::PushButton(const std::string& n) const {
  return Find<QPushButton>(*this, n);
}
Canvas* EditorHost::CanvasControl(const std::string& n) const { return Find<Canvas>(*this, n); }

}  // namespace lz9
