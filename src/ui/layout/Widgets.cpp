#include "ui/layout/Widgets.h"

#include <QApplication>
#include <QCompleter>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStackedWidget>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>
#include <QTextLayout>
#include <algorithm>

namespace lz9 {

QRect TabPanelWidget::PageRect() {
  ensurePolished();
  QStyleOptionTabWidgetFrame option;
  initStyleOption(&option);
  return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this);
}

void TabPanelWidget::LayOutPages() {
  ensurePolished();
  QStyleOptionTabWidgetFrame option;
  initStyleOption(&option);
  tabBar()->setGeometry(style()->subElementRect(QStyle::SE_TabWidgetTabBar, &option, this));
  const QRect pages = style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this);
  if (auto* stack = findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    stack->setGeometry(pages);
  }
  // Hidden pages only get their size when first selected; give every page its size now.
  for (int i = 0; i < count(); ++i) widget(i)->setGeometry(QRect(QPoint(0, 0), pages.size()));
}

QRect CaptionGroupBox::CaptionRect() const {
  if (title().isEmpty()) return {};
  const QFontMetrics fm(font());
  return QRect(kCaptionIndent, 0, fm.horizontalAdvance(title()) + 2, fm.height());
}

void CaptionGroupBox::paintEvent(QPaintEvent*) {
  // Drawn here, not by the style: styles put their group frame below the caption.
  QPainter p(this);
  const QRect caption = CaptionRect();
  const QRect frame = rect().adjusted(0, caption.isEmpty() ? 0 : caption.center().y(), -1, -1);
  p.save();
  // The frame's line stops short of the caption on either side.
  if (!caption.isEmpty()) {
    p.setClipRegion(QRegion(rect()).subtracted(caption.adjusted(-3, 0, 3, 0)));
  }
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(palette().color(QPalette::Window).darker(135));
  p.setBrush(Qt::NoBrush);
  p.drawRect(frame);
  p.restore();
  if (!caption.isEmpty()) {
    p.setFont(font());
    style()->drawItemText(&p, caption, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(),
                          title(), QPalette::WindowText);
  }
}

void FitLabel::SetTextEnd(int x) {
  textEnd_ = x;
  update();
}

int FitLabel::AvailableWidth() const {
  const QRect r = contentsRect();
  if (textEnd_ <= 0) return r.width();
  // Centred text grows both ways from the middle; only its right half meets the neighbour.
  const int limit = (alignment() & Qt::AlignHCenter) ? 2 * (textEnd_ - r.left()) - r.width()
                                                     : textEnd_ - r.left();
  return std::min(r.width(), limit);
}

int FitLabel::TextLeft() const {
  const QRect r = contentsRect();
  const int width = QFontMetrics(PaintFont()).horizontalAdvance(text());
  return (alignment() & Qt::AlignHCenter) ? r.left() + (r.width() - width) / 2 : r.left();
}

int FitLabel::TextRight() const {
  return TextLeft() + QFontMetrics(PaintFont()).horizontalAdvance(text());
}

QFont FitLabel::PaintFont() const {
  QFont f = font();
  const int available = AvailableWidth();
  if (wordWrap() || text().isEmpty() || available <= 0 ||
      QFontMetrics(f).horizontalAdvance(text()) <= available) {
    return f;
  }
  return CondensedToFit(f, text(), available);
}

QFont FitLabel::CondensedToFit(QFont f, const QString& text, int available) {
  const auto fits = [&](int stretch) {
    f.setStretch(stretch);
    return QFontMetrics(f).horizontalAdvance(text) <= available;
  };
  // Within one face the width shrinks with the stretch, so the first even stretch that fits
  // follows from the full width; its upper neighbour must not fit. Each stretch tried loads a
  // font engine. Below 94 the font may switch to a condensed face whose widths jump, and there
  // the steps are tried one by one.
  const int full = QFontMetrics(f).horizontalAdvance(text);
  const int guess = full > 0 ? std::min(98, (100 * available / full) & ~1) : 98;
  if (guess >= 94 && fits(guess) && (guess == 98 || !fits(guess + 2))) {
    f.setStretch(guess);
    return f;
  }
  for (int stretch = 98; stretch >= 60; stretch -= 2) {
    if (fits(stretch)) break;
  }
  return f;
}

void FitLabel::paintEvent(QPaintEvent* event) {
  const QFont f = PaintFont();
  if (f == font()) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter p(this);
  p.setFont(f);
  p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
  p.drawText(contentsRect(), static_cast<int>(alignment()), text());
}

CellPaintDelegate::CellPaintDelegate(CellHook hook, QObject* parent)
    : QStyledItemDelegate(parent), hook_(std::move(hook)) {}

void CellPaintDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  if (hook_) {
    painter->save();
    hook_(painter, index.row(), index.column(), option.rect);
    painter->restore();
  }
  if (!PaintOneLineRow(painter, option, index)) QStyledItemDelegate::paint(painter, option, index);
}

bool CellPaintDelegate::PaintOneLineRow(QPainter* painter, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  constexpr auto kOtherParts = QStyleOptionViewItem::WrapText |
                               QStyleOptionViewItem::HasCheckIndicator |
                               QStyleOptionViewItem::HasDecoration;
  if ((opt.features & kOtherParts) ||
      (opt.state & (QStyle::State_HasFocus | QStyle::State_Editing)) || opt.text.isEmpty()) {
    return false;
  }
  const QWidget* widget = opt.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  const QString text = opt.text;
  // The style's item without its text is the background and selection alone.
  opt.text.clear();
  opt.features &= ~QStyleOptionViewItem::HasDisplay;
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget)
                             .adjusted(margin, 0, -margin, 0);

  // The text as the style lays it out and places it.
  QTextOption textOption;
  textOption.setWrapMode(QTextOption::ManualWrap);
  textOption.setTextDirection(opt.direction);
  textOption.setAlignment(QStyle::visualAlignment(opt.direction, opt.displayAlignment));
  QTextLayout layout(text, opt.font);
  layout.setTextOption(textOption);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  if (!line.isValid()) {
    layout.endLayout();
    return false;
  }
  line.setLineWidth(textRect.width());
  line.setPosition(QPointF(0, 0));
  const bool oneLine = !layout.createLine().isValid();
  layout.endLayout();
  const QRect placed = QStyle::alignedRect(Qt::LayoutDirectionAuto, opt.displayAlignment,
                                           layout.boundingRect().size().toSize(), textRect);
  // More lines, a text the style would elide, or one it would skip as above the row.
  if (!oneLine || line.naturalTextWidth() > textRect.width() ||
      placed.top() + line.height() <= textRect.top()) {
    return false;
  }

  style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
  QPalette::ColorGroup group =
      (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
  if (group == QPalette::Normal && !(opt.state & QStyle::State_Active)) group = QPalette::Inactive;
  painter->save();
  painter->setClipRect(opt.rect);
  painter->setPen(opt.palette.color(
      group, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
  layout.draw(painter, QPointF(textRect.x(), placed.top()));
  painter->restore();
  return true;
}

KeyReleaseFilter::KeyReleaseFilter(std::function<void(const QString&)> onRelease, QObject* parent)
    : QObject(parent), onRelease_(std::move(onRelease)) {}

bool KeyReleaseFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyRelease && onRelease_) {
    onRelease_(static_cast<QKeyEvent*>(event)->text());
  }
  return QObject::eventFilter(watched, event);
}

TypedTextCommit::TypedTextCommit(QComboBox* box, std::function<void()> raise)
    : QObject(box), raise_(std::move(raise)) {}

void TypedTextCommit::Raise() {
  edited_ = false;
  if (raise_) raise_();
}

void TypedTextCommit::Commit() {
  if (edited_) Raise();
}

void TypedTextCommit::CommitFocused(QWidget* window) {
  if (window == nullptr) return;
  for (QWidget* w = window->focusWidget(); w != nullptr && w != window; w = w->parentWidget()) {
    if (qobject_cast<QComboBox*>(w) == nullptr) continue;
    if (auto* commit = w->findChild<TypedTextCommit*>(QString(), Qt::FindDirectChildrenOnly)) {
      commit->Commit();
    }
    return;
  }
}

void LazyComboBox::MakeEditable() {
  // A line edit that already has a completer keeps the box from making its own; the
  // stand-in is dropped right away.
  static QCompleter* standIn = new QCompleter(QStringList{}, QCoreApplication::instance());
  auto* edit = new QLineEdit(this);
  edit->setCompleter(standIn);
  setLineEdit(edit);
  edit->setCompleter(nullptr);
}

void LazyComboBox::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    // The line edit takes the new font by itself; only the size hint is stale.
    updateGeometry();
    update();
    return;
  }
  QComboBox::changeEvent(event);
}

}  // namespace lz9
