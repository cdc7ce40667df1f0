/*
 * Turns table rows into live widgets, in passes that share one host. CreateControlRange makes each
 * widget under its parent, registers it by name, then applies the row's font, properties and
 * geometry. Parents are looked up by name, so a parent's row has to be built before the rows of
 * its children. ApplyTabOrder and SeparateNeighbourCaptions fetch the widgets by name again and
 * skip rows that have none, so they belong after creation. Faults found in a row are thrown as
 * std::runtime_error, when the rows before it are already built.
 */
#include "ui/layout/WindowFactory.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "ui/layout/Canvas.h"
#include "ui/layout/Widgets.h"

namespace lz9 {
namespace {

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

// Keeps empty parts: "a;" gives "a" and "", and an empty string gives one empty part. The <= in
// the loop allows the last pass that yields the part after a trailing separator.
std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::string::size_type start = 0;
  while (start <= s.size()) {
    auto end = s.find(sep, start);
    if (end == std::string::npos) end = s.size();
    out.push_back(s.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// The row's "Name value; Name value" properties.
std::map<std::string, std::string> Properties(const ControlRow& row) {
  std::map<std::string, std::string> props;
  const std::string other = row.other ? row.other : "";
  for (const auto& part : Split(other, ';')) {
    const std::string item = Trim(part);
    if (item.empty()) continue;
    // Only a space parts name from value: "TextSize 15" becomes TextSize and 15. The item is
    // already trimmed, so something non-blank follows the space. A repeated name keeps its last
    // value.
    const auto space = item.find(' ');
    if (space == std::string::npos) {
      throw std::runtime_error(std::string(row.name) + ": property without a value: " + item);
    }
    props[item.substr(0, space)] = Trim(item.substr(space + 1));
  }
  return props;
}

// Typed access to a row's properties that notes each key it reads, so that CheckAllUsed can find
// the ones nobody asked for. It keeps a reference to the row, which must outlive it.
class Props {
 public:
  explicit Props(const ControlRow& row) : row_(row), props_(Properties(row)) {}

  int Int(const std::string& key, int fallback) {
    auto it = props_.find(key);
    if (it == props_.end()) return fallback;
    used_.push_back(key);
    try {
      size_t n = 0;
      const int v = std::stoi(it->second, &n);
      // The whole value must be the number: for "15px" stoi stops after 2 of 4 characters, and the
      // row is refused. Text that is no number, or one too large for int, makes stoi throw and
      // ends in the same error.
      if (n == it->second.size()) return v;
    } catch (const std::exception&) {
    }
    throw std::runtime_error(std::string(row_.name) + ": bad value for " + key);
  }

  bool Has(const std::string& key) const { return props_.count(key) != 0; }

  QColor Color(const std::string& key, const QColor& fallback) {
    auto it = props_.find(key);
    if (it == props_.end()) return fallback;
    used_.push_back(key);
    bool ok = false;
    // Read as hex in the order red, green, blue: "FF8000" gives 255, 128, 0. The length check
    // turns away short forms such as "F80", which would parse as a number.
    const uint rgb = QString::fromStdString(it->second).toUInt(&ok, 16);
    if (!ok || it->second.size() != 6) {
      throw std::runtime_error(std::string(row_.name) + ": bad colour for " + key);
    }
    return QColor::fromRgb(rgb);
  }

  // A property this kind does not know is a fault in the table, not something to ignore.
  void CheckAllUsed() const {
    // Meaningful only after the last read, since a key not yet asked for counts as unknown.
    for (const auto& [key, value] : props_) {
      if (std::find(used_.begin(), used_.end(), key) == used_.end()) {
        throw std::runtime_error(std::string(row_.name) + ": unknown property " + key);
      }
    }
  }

 private:
  const ControlRow& row_;
  std::map<std::string, std::string> props_;
  std::vector<std::string> used_;
};

// A row's TextSize counts pixels (points at 72 dpi, as the layout was drawn); 0 is the
// system size.
// Every attribute is set explicitly so that nothing is inherited from a bold group caption.
QFont RowFont(int size, bool bold, bool italic, bool underline) {
  QFont f = QApplication::font();
  // Setting a value to itself still marks it as set in the QFont; Qt lets a child inherit just the
  // unmarked attributes from its parent.
  f.setFamily(f.family());
  if (size > 0) {
    f.setPixelSize(size);
  } else if (f.pointSizeF() > 0) {
    f.setPointSizeF(f.pointSizeF());
  } else {
    // pointSizeF() is -1 for a font sized in pixels, so the pixel size is kept instead.
    f.setPixelSize(f.pixelSize());
  }
  f.setBold(bold);
  f.setItalic(italic);
  f.setUnderline(underline);
  f.setStrikeOut(false);
  return f;
}

// Also marks the four font keys as read. A kind that does not call this, such as Canvas, refuses
// them as unknown properties.
void ApplyFont(QWidget* w, Props& p, int defaultSize, bool defaultBold) {
  w->setFont(RowFont(p.Int("TextSize", defaultSize), p.Int("Bold", defaultBold ? 1 : 0) != 0,
                     p.Int("Italic", 0) != 0, p.Int("Underline", 0) != 0));
}

// A caption wider than its control is condensed until it fits: the layout was drawn for a
// narrower system font than many, and a cut caption reads wrong. The height of the text stays as
// given.
void FitCaption(QWidget* w, const QString& text, int available) {
  if (text.isEmpty() || available <= 0) return;
  QFont f = w->font();
  if (QFontMetrics(f).horizontalAdvance(text) <= available) return;
  // The first stretch that fits wins; if none does, the font stays at 60. This runs once, at
  // creation, so text set later is not fitted again, unlike in FitLabel, which works out its font
  // at each paint.
  for (int stretch = 98; stretch >= 60; stretch -= 2) {
    f.setStretch(stretch);
    if (QFontMetrics(f).horizontalAdvance(text) <= available) break;
  }
  w->setFont(f);
}

// The window coordinates of a widget's top-left corner.
QPoint WindowOrigin(QWidget* w, QWidget* content) {
  QPoint p(0, 0);
  for (QWidget* c = w; c && c != content; c = c->parentWidget()) p += c->pos();
  return p;
}

QWidget* ResolveParent(ControlHost& host, const ControlRow& row) {
  const std::string parent = row.parent ? row.parent : "";
  if (parent == "window" || parent.empty()) return host.ContentArea();
  QWidget* p = host.ControlByName(parent);
  if (!p) throw std::runtime_error(std::string(row.name) + ": parent " + parent + " not created");
  if (auto* tabs = qobject_cast<QTabWidget*>(p)) {
    // Rows count pages from 1, the tab widget from 0, so page 1 is widget(0). The page is ignored
    // when the parent is a group box or the window.
    if (row.page < 1 || row.page > tabs->count()) {
      throw std::runtime_error(std::string(row.name) + ": no page " + std::to_string(row.page) +
                               " in " + parent);
    }
    return tabs->widget(row.page - 1);
  }
  if (qobject_cast<QGroupBox*>(p)) return p;
  throw std::runtime_error(std::string(row.name) + ": " + parent + " cannot hold controls");
}

QWidget* MakeControl(const ControlRow& row, QWidget* parent) {
  // ApplyProperties casts by kind without checking, so the class made here and the cast there must
  // change together. Both selector kinds share one class and differ in whether they are made
  // editable later.
  switch (row.kind) {
    case Kind::TabPanel:
      return new TabPanelWidget(parent);
    case Kind::GroupBox:
      return new CaptionGroupBox(parent);
    case Kind::Label:
      return new FitLabel(parent);
    case Kind::TextField:
      return new QLineEdit(parent);
    case Kind::ComboBox:
    case Kind::PopupMenu:
      return new LazyComboBox(parent);
    case Kind::CheckBox:
      return new QCheckBox(parent);
    case Kind::ListBox:
      return new QListWidget(parent);
    case Kind::PushButton:
      return new QPushButton(parent);
    case Kind::Canvas:
      return new Canvas(parent);
  }
  throw std::runtime_error(std::string(row.name) + ": unknown kind");
}

void ApplyProperties(ControlHost& host, const ControlRow& row, QWidget* w) {
  Props p(row);
  const QString caption = QString::fromUtf8(row.caption ? row.caption : "");
  switch (row.kind) {
    case Kind::TabPanel: {
      auto* tabs = static_cast<TabPanelWidget*>(w);
      ApplyFont(tabs, p, 0, true);
      // The pages must exist before child rows look them up. Their order in the caption is their
      // number: "A|B|C" makes pages 1 to 3. An empty caption still gives one untitled page.
      for (const QString& page : caption.split('|')) tabs->addTab(new QWidget, page);
      // Counted from 0, unlike the page numbers in the rows.
      tabs->setCurrentIndex(p.Int("Value", 0));
      break;
    }
    case Kind::GroupBox: {
      auto* box = static_cast<QGroupBox*>(w);
      ApplyFont(box, p, 15, true);
      box->setTitle(caption);
      // Takes off the indent on both sides and 4 pixels more: a box 200 wide leaves 200 - 16 - 4 =
      // 180 for its caption.
      FitCaption(box, caption, row.width - 2 * CaptionGroupBox::kCaptionIndent - 4);
      break;
    }
    case Kind::Label: {
      auto* label = static_cast<QLabel*>(w);
      ApplyFont(label, p, 0, false);
      label->setText(caption);
      label->setTextFormat(Qt::PlainText);
      const int align = p.Int("TextAlign", 0);
      label->setAlignment((align == 2 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
      label->setWordWrap(p.Int("Multiline", 0) != 0);
      QPalette pal = label->palette();
      // Only the enabled groups: a disabled label keeps the style's greyed text, as every
      // other control greys out while INFO or a transfer window holds the pages.
      const QColor text = p.Color("TextColor", QColor(0, 0, 0));
      pal.setColor(QPalette::Active, QPalette::WindowText, text);
      pal.setColor(QPalette::Inactive, QPalette::WindowText, text);
      label->setPalette(pal);
      label->setFocusPolicy(Qt::NoFocus);
      break;
    }
    case Kind::TextField: {
      auto* field = static_cast<QLineEdit*>(w);
      ApplyFont(field, p, 0, false);
      // The limit comes before the text, so a longer caption is cut to it. A limit of 0 or less
      // becomes 1.
      field->setMaxLength(std::max(1, p.Int("LimitText", 16)));
      field->setAlignment(p.Int("Alignment", 2) == 2 ? Qt::AlignCenter
                                                     : Qt::AlignLeft | Qt::AlignVCenter);
      field->setText(caption);
      break;
    }
    case Kind::ComboBox: {
      auto* box = static_cast<QComboBox*>(w);
      ApplyFont(box, p, 0, false);
      // Must come before setCompleter, which acts on the box's line edit.
      static_cast<LazyComboBox*>(box)->MakeEditable();
      box->setInsertPolicy(QComboBox::NoInsert);
      box->setCompleter(nullptr);  // no auto-completion: the typed text is checked as typed
      box->setMaxVisibleItems(20);
      break;
    }
    case Kind::PopupMenu: {
      auto* box = static_cast<QComboBox*>(w);
      ApplyFont(box, p, 0, false);
      box->setEditable(false);
      box->setCurrentIndex(-1);  // no row chosen until the user picks one
      break;
    }
    case Kind::CheckBox: {
      auto* box = static_cast<QCheckBox*>(w);
      ApplyFont(box, p, 0, false);
      box->setText(caption);
      box->setChecked(p.Int("Value", 0) != 0);
      break;
    }
    case Kind::ListBox: {
      auto* list = static_cast<QListWidget*>(w);
      ApplyFont(list, p, 0, false);
      list->setSelectionMode(QAbstractItemView::SingleSelection);
      list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
      // Lets the view reuse one row's size for the others, so the rows must all have the same
      // height.
      list->setUniformItemSizes(true);
      list->setDragEnabled(false);
      break;
    }
    case Kind::PushButton: {
      auto* button = static_cast<QPushButton*>(w);
      ApplyFont(button, p, 0, false);
      button->setText(caption);
      FitCaption(button, caption, row.width - 6);
      button->setAutoDefault(false);
      button->setDefault(p.Int("Default", 1) != 0);
      break;
    }
    case Kind::Canvas:
      w->setFocusPolicy(Qt::NoFocus);
      break;
  }
  // Labels and canvases are already out of the focus order and do not read TabStop, so a row of
  // theirs that has it fails CheckAllUsed. ClickFocus still takes the mouse but lacks
  // Qt::TabFocus, which ApplyTabOrder looks for.
  if (row.kind != Kind::Label && row.kind != Kind::Canvas && p.Int("TabStop", 1) == 0) {
    w->setFocusPolicy(Qt::ClickFocus);
  }
  w->setEnabled(p.Int("Enabled", 1) != 0);
  // Read here so that the check below counts the key as used, but applied last, once the geometry
  // is set.
  const bool visible = p.Int("Visible", 1) != 0;
  p.CheckAllUsed();

  // Window coordinates, whatever the parent: a group box's children are offset by the box,
  // a tab page's by the panel and its tab bar.
  QWidget* content = host.ContentArea();
  // A row at (110, 230) inside a group box at window position (100, 200) gets the local position
  // (10, 30).
  const QPoint local = QPoint(row.left, row.top) - WindowOrigin(w->parentWidget(), content);
  w->setGeometry(QRect(local, QSize(row.width, row.height)));
  // Needs the panel's size from the line above, and must run before the first child row:
  // WindowOrigin adds up the positions of page and stack that are set here.
  if (row.kind == Kind::TabPanel) static_cast<TabPanelWidget*>(w)->LayOutPages();
  w->setVisible(visible);
}

}  // namespace

void CreateControlRange(ControlHost& host, const std::vector<ControlRow>& rows, int first,
                        int last) {
  for (const ControlRow& row : rows) {
    // The order number only filters, with both bounds included; rows are built in the sequence
    // they have in the table.
    if (row.order < first || row.order > last) continue;
    if (!row.name || !*row.name) throw std::runtime_error("control without a name");
    if (host.ControlByName(row.name)) {
      throw std::runtime_error(std::string(row.name) + ": name already taken");
    }
    QWidget* parent = ResolveParent(host, row);
    QWidget* made = MakeControl(row, parent);
    made->setObjectName(QString::fromUtf8(row.name));
    host.AddControl(row.name, made);
    // Child rows and the later passes reach a widget only through its name, so a host that returns
    // a different one is caught here at once.
    QWidget* w = host.ControlByName(row.name);
    if (w != made) throw std::runtime_error(std::string(row.name) + ": not found by its name");
    ApplyProperties(host, row, w);
  }
}

void ApplyTabOrder(ControlHost& host, const std::vector<ControlRow>& rows) {
  // Children of each container (a group box, a tab page, the window) by rising tab index.
  std::map<QWidget*, std::vector<const ControlRow*>> children;
  for (const ControlRow& row : rows) {
    QWidget* w = host.ControlByName(row.name);
    if (!w || !w->parentWidget()) continue;
    children[w->parentWidget()].push_back(&row);
  }
  for (auto& [parent, list] : children) {
    // Stable, so rows with equal tab indexes keep their table order.
    std::stable_sort(list.begin(), list.end(),
                     [](const ControlRow* a, const ControlRow* b) { return a->tab < b->tab; });
  }
  // Depth first: a container's children follow the container before its next sibling.
  std::vector<QWidget*> stops;
  std::function<void(QWidget*)> visit = [&](QWidget* container) {
    auto it = children.find(container);
    if (it == children.end()) return;
    for (const ControlRow* row : it->second) {
      QWidget* w = host.ControlByName(row->name);
      if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        // The tab bar is the panel's own stop. The pages follow in page order, hidden ones
        // included.
        stops.push_back(tabs->tabBar());
        for (int i = 0; i < tabs->count(); ++i) visit(tabs->widget(i));
      } else {
        // A container that takes no focus itself is still visited, so its children stand in its
        // place: a group box holding a and b, then a button, gives a, b, button.
        if (w->focusPolicy() & Qt::TabFocus) stops.push_back(w);
        visit(w);
      }
    }
  };
  visit(host.ContentArea());
  // Each call places the second widget right after the first, so the chain has to be linked from
  // front to back.
  for (size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1], stops[i]);
}

void SeparateNeighbourCaptions(ControlHost& host, const std::vector<ControlRow>& rows) {
  constexpr int kGap = 4;  // pixels between the two texts
  std::vector<const ControlRow*> labels;
  for (const ControlRow& row : rows) {
    if (row.kind == Kind::Label && row.caption[0] != '\0') labels.push_back(&row);
  }
  for (const ControlRow* a : labels) {
    for (const ControlRow* b : labels) {
      if (a == b || std::string(a->parent) != b->parent || a->page != b->page) continue;
      const QRect ra(a->left, a->top, a->width, a->height);
      const QRect rb(b->left, b->top, b->width, b->height);
      // Side by side on one line: b starts inside a, and they share most of their height.
      if (rb.left() <= ra.left() || rb.left() >= ra.right()) continue;
      // The shared height must reach half of the lower label's: with heights 20 and 16, 8 shared
      // pixels are enough and 7 are not.
      if (ra.intersected(rb).height() * 2 < std::min(ra.height(), rb.height())) continue;
      auto* left = dynamic_cast<FitLabel*>(host.ControlByName(a->name));
      auto* right = dynamic_cast<FitLabel*>(host.ControlByName(b->name));
      if (!left || !right || left->wordWrap() || right->wordWrap()) continue;
      // Moves b's text start into a's coordinates: with a at 10, b at 60 and b's text starting at
      // 3, a's text must end by 60 + 3 - 10 - 4 = 49.
      const int end = rb.left() + right->TextLeft() - ra.left() - kGap;
      // TextRight already reflects an end set for an earlier neighbour, so another one replaces it
      // only if the condensed text still runs past the new end.
      if (left->TextRight() > end) left->SetTextEnd(end);
    }
  }
}

}  // namespace lz9
