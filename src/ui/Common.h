// Rules shared by every page: the selector text check, the list selection
// clamp and the list cell shading.
#pragma once

class QComboBox;
class QListWidget;
class QPainter;
class QRect;
class QString;

namespace lz9 {

// The typed text must equal one of the selector's items, which is then
// selected; otherwise text and selection fall back to item 0. Raises nothing.
void ComboTextCheck(QComboBox* box);

// A list whose selection is lost or lies beyond `lastRow` selects `lastRow`.
// Raises nothing. Returns the selected row afterwards.
int ListSelectionClamp(QListWidget* list, int lastRow);

// Fills a list cell with RGB 235, 235, 235; returns false (the default item is drawn on top).
bool ListCellShade(QPainter* g, const QRect& cell);

// Selects `index` in `box` without raising handlers; an index outside the
// list shows no selection (and no text) instead.
void SelectItem(QComboBox* box, long long index);

// Selects `row` in `list` without raising handlers; a row outside the list selects nothing.
void SelectRow(QListWidget* list, long long row);

// Rewrites the text of an existing row without raising handlers.
void SetRowText(QListWidget* list, int row, const QString& text);

}  // namespace lz9
