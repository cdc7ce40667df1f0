// Small widget pieces the control factory needs beyond the stock Qt widgets.
#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QObject>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <functional>

class QPainter;

namespace lz9 {

// A tab panel whose pages get their final geometry at once, not only when the panel is first
// shown, so that children placed by window coordinates land right before the window shows.
class TabPanelWidget : public QTabWidget {
 public:
  using QTabWidget::QTabWidget;

  // The page area in the panel's own coordinates, below the tab bar.
  QRect PageRect();
  // Sets the tab bar, the page stack and every page to the geometry Qt gives them on show.
  void LayOutPages();
};

// A group box whose frame runs through the middle of its caption, the caption set into the
// frame's top line. Qt's own frame starts below the caption, where the layout puts the first
// row of captions and controls of many groups.
class CaptionGroupBox : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

  // How far the caption stands in from the frame's left edge.
  static constexpr int kCaptionIndent = 8;

  // The caption's area, in the box's own coordinates.
  QRect CaptionRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A one-line label whose text, the row's caption or one the program sets later, is condensed
// sideways when it would not fit its width: the layout was drawn for a narrower system
// font than many, and a cut caption reads wrong. The height of the text stays as given.
class FitLabel : public QLabel {
 public:
  using QLabel::QLabel;

  // The font the current text is painted in.
  QFont PaintFont() const;
  // `font` condensed by the first stretch of 98, 96, ... 60 at which `text` fits `available`
  // pixels (60 when none does).
  static QFont CondensedToFit(QFont font, const QString& text, int available);

  // Where, in the label's own coordinates, its text must end: a neighbour's rectangle that
  // overlaps this one starts its text there. 0: the label's own width is the limit.
  void SetTextEnd(int x);
  // Where the painted text starts and ends, in the label's own coordinates.
  int TextLeft() const;
  int TextRight() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int AvailableWidth() const;
  int textEnd_ = 0;
};

// A combo box that builds its popup list only when it is first opened. The stock box builds
// it on every font change and when it is made editable, which for the window's two hundred
// selectors costs more than the rest of the start-up together. The popup takes the
// application's font, which is the font every selector shows.
class LazyComboBox : public QComboBox {
 public:
  using QComboBox::QComboBox;

  // Makes the box editable with a plain line edit and no completer.
  void MakeEditable();

 protected:
  void changeEvent(QEvent* event) override;
};

// Paints a list cell: first the cell hook (painter, row, column, cell area), then the default
// item (text and selection) on top.
class CellPaintDelegate : public QStyledItemDelegate {
 public:
  using CellHook = std::function<void(QPainter*, int row, int column, const QRect& cell)>;
  CellPaintDelegate(CellHook hook, QObject* parent);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  const CellHook& Hook() const { return hook_; }

 private:
  // Draws the item as the style draws it, for a row of one line of text that fits, without
  // focus, check or icon; the style lays such a text out again for each part it measures, this
  // once. Returns false, having drawn nothing, for any other row.
  bool PaintOneLineRow(QPainter* painter, const QStyleOptionViewItem& option,
                       const QModelIndex& index) const;

  CellHook hook_;
};

// Holds whether the user has typed into a selector since its handler last ran, and runs the
// handler for that text on request. Typed text is taken in on Return or when the focus leaves
// the box; a command that runs while the focus stays in the box takes it in first, so that what
// the screen shows is what the command reads.
class TypedTextCommit : public QObject {
  Q_OBJECT

 public:
  TypedTextCommit(QComboBox* box, std::function<void()> raise);
  void MarkEdited() { edited_ = true; }
  bool Pending() const { return edited_; }
  // Runs the handler (a pick, or typed text that is done).
  void Raise();
  // Runs the handler only when typed text is pending.
  void Commit();

  // Takes in the pending typed text of the selector that holds the focus in `window`
  // (QWidget::focusWidget: also when the window is not active, as during a shortcut).
  static void CommitFocused(QWidget* window);

 private:
  std::function<void()> raise_;
  bool edited_ = false;
};

// Calls `onRelease` with the key's text for every key release in the watched widget.
class KeyReleaseFilter : public QObject {
 public:
  KeyReleaseFilter(std::function<void(const QString&)> onRelease, QObject* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(const QString&)> onRelease_;
};

}  // namespace lz9
