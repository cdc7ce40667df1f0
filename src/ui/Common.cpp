/*
 * Changes combo boxes and lists from code while their signals are blocked, so handlers do not
 * mistake the change for a user's action. Null controls are ignored, and a caller that needs
 * dependent controls updated must do that itself.
 */
#include "ui/Common.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QSignalBlocker>

namespace lz9 {

void ComboTextCheck(QComboBox* box) {
  if (!box) return;
  const QSignalBlocker block(box);
  const QString text = box->currentText();
  int found = -1;
  for (int i = 0; i < box->count(); ++i) {
    if (box->itemText(i) == text) {
      found = i;
      // With duplicate item texts the first one wins.
      break;
    }
  }
  if (found < 0) found = box->count() > 0 ? 0 : -1;
  box->setCurrentIndex(found);
  // Written explicitly because setting an unchanged index would leave the typed text standing.
  if (found >= 0 && box->lineEdit()) box->lineEdit()->setText(box->itemText(found));
}

int ListSelectionClamp(QListWidget* list, int lastRow) {
  if (!list) return -1;
  int row = list->currentRow();
  if (row < 0 || row > lastRow) {
    const QSignalBlocker block(list);
    list->setCurrentRow(lastRow);
    // Read again because `lastRow` may lie beyond a shorter list; the result can then be -1.
    row = list->currentRow();
  }
  return row;
}

bool ListCellShade(QPainter* g, const QRect& cell) {
  if (g) g->fillRect(cell, QColor(235, 235, 235));
  return false;
}

void SelectItem(QComboBox* box, long long index) {
  if (!box) return;
  const QSignalBlocker block(box);
  if (index >= 0 && index < box->count()) {
    box->setCurrentIndex(static_cast<int>(index));
    // Selecting the index the box already has leaves the line edit alone, so
    // text the user left half-typed would outlive the redisplay.
    if (box->lineEdit()) box->lineEdit()->setText(box->itemText(static_cast<int>(index)));
  } else {
    box->setCurrentIndex(-1);
    if (box->lineEdit()) box->lineEdit()->clear();
  }
}

void SelectRow(QListWidget* list, long long row) {
  if (!list) return;
  const QSignalBlocker block(list);
  if (row >= 0 && row < list->count()) {
    list->setCurrentRow(static_cast<int>(row));
  } else {
    list->setCurrentRow(-1);
    // Drops the highlight along with the current row.
    list->clearSelection();
  }
}

void SetRowText(QListWidget* list, int row, const QString& text) {
  if (!list || row < 0 || row >= list->count()) return;
  // Blocks the list's own signals, not its model's, so the new text is still painted.
  const QSignalBlocker block(list);
  list->item(row)->setText(text);
}

}  // namespace lz9
