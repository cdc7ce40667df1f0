#include "ui/Wiring.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <utility>

#include "ui/layout/Canvas.h"
#include "ui/layout/Widgets.h"

namespace lz9 {
namespace {

// The handler's name in a failure report: the control's name and the event.
QString What(const QObject* control, const char* event) {
  return control->objectName() + QLatin1Char('_') + QLatin1String(event);
}

// A slot that runs `handler` behind the catch point.
std::function<void()> Delivered(const QObject* control, const char* event,
                                std::function<void()> handler) {
  return [what = What(control, event), handler = std::move(handler)] { Deliver(what, handler); };
}

}  // namespace

void OnTypedText(QComboBox* box, std::function<void()> handler) {
  // Typed text counts once the user is done with it (Return or leaving the box): checking it at
  // each keystroke would replace "1" by the first item before "120" is complete.
  auto* commit = new TypedTextCommit(box, Delivered(box, "TextChanged", std::move(handler)));
  QObject::connect(box, &QComboBox::activated, commit, &TypedTextCommit::Raise);
  if (QLineEdit* edit = box->lineEdit()) {
    QObject::connect(edit, &QLineEdit::textEdited, commit, &TypedTextCommit::MarkEdited);
    QObject::connect(edit, &QLineEdit::editingFinished, commit, &TypedTextCommit::Commit);
  }
}

void OnActivated(QComboBox* popup, std::function<void()> handler) {
  QObject::connect(popup, &QComboBox::activated, popup,
                   Delivered(popup, "Change", std::move(handler)));
}

void OnClicked(QAbstractButton* button, std::function<void()> handler) {
  QObject::connect(button, &QAbstractButton::clicked, button,
                   Delivered(button, "Action", std::move(handler)));
}

void OnSelectionChanged(QListWidget* list, std::function<void()> handler) {
  QObject::connect(list, &QListWidget::itemSelectionChanged, list,
                   [list, fire = Delivered(list, "Change", std::move(handler))] {
                     // A selection the user cleared (a click below the last row) reads as no
                     // row, so that the handler's clamp can pick its row.
                     if (list->selectedItems().isEmpty() && list->currentRow() >= 0) {
                       const QSignalBlocker block(list);
                       list->setCurrentRow(-1);
                     }
                     fire();
                   });
}

void OnDoubleClick(QListWidget* list, std::function<void()> handler) {
  QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                   Delivered(list, "DoubleClick", std::move(handler)));
}

void OnCellPaint(QListWidget* list,
                 std::function<void(QPainter* g, int row, int column, const QRect& cell)> handler) {
  list->setItemDelegate(new CellPaintDelegate(
      [what = What(list, "CellBackgroundPaint"), handler = std::move(handler)](
          QPainter* g, int row, int column, const QRect& cell) {
        Deliver(what, [&] { handler(g, row, column, cell); });
      },
      list));
}

void OnPress(Canvas* canvas, std::function<void(int x, int y)> handler) {
  QObject::connect(canvas, &Canvas::mouseDown, canvas,
                   [what = What(canvas, "MouseDown"), handler = std::move(handler)](int x, int y) {
                     Deliver(what, [&] { handler(x, y); });
                   });
}

void OnTextEdit(QLineEdit* field, std::function<void()> handler) {
  auto fire = Delivered(field, "KeyUp", std::move(handler));
  field->installEventFilter(new KeyReleaseFilter([fire](const QString&) { fire(); }, field));
  // Pastes, drops and input methods change the text without a key release of their own.
  QObject::connect(field, &QLineEdit::textEdited, field, fire);
}

}  // namespace lz9
