/*
 * Builds a small fixed-size window with a logo and four lines of text, and reports when it is
 * closed. The constructor sets the frame first, then creates the labels and the canvas, and last
 * puts the picture on the canvas, which must exist by then. On closing, the window emits closed()
 * and is then deleted by Qt.
 */
#include "app/InfoWindow.h"

#include <QCloseEvent>
#include <QLabel>

#include "ui/Pictures.h"
#include "ui/layout/Canvas.h"

namespace lz9 {
namespace {

// Sizes are pixels, as the layout's other text sizes.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry,
                  int pixelSize, bool bold) {
  // Owned by parent, which deletes the label with itself.
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromUtf8(name));
  label->setGeometry(geometry);
  QFont font = label->font();
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  label->setFont(font);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(pal);
  return label;
}

}  // namespace

InfoWindow::InfoWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  // The window deletes itself once a close is accepted, so a pointer kept elsewhere is dead after
  // that.
  setAttribute(Qt::WA_DeleteOnClose);
  Layout();
  CreateControls();
  Event_Open();
}

void InfoWindow::Layout() {
  setObjectName(QStringLiteral("Window5"));
  setWindowTitle(QStringLiteral("INFO"));
  setFixedSize(400, 180);
  // Starts from the present flags, because setWindowFlags replaces them all and the Qt::Window
  // type has to survive.
  setWindowFlags((windowFlags() | Qt::WindowCloseButtonHint) & ~Qt::WindowMinimizeButtonHint &
                 ~Qt::WindowMaximizeButtonHint & ~Qt::WindowFullscreenButtonHint);
}

void InfoWindow::CreateControls() {
  label1_ =
      MakeLabel(this, "Label1", QStringLiteral("ZOV LZ-9 EDITOR"), {171, 25, 199, 31}, 20, true);
  label2_ =
      MakeLabel(this, "Label2", QStringLiteral("Version : V" LZ9_VERSION), {200, 60, 147, 23}, 13, true);
  label2_->setWordWrap(true);
  label3_ =
      MakeLabel(this, "Label3", QStringLiteral("Personal Use Only"), {191, 95, 170, 30}, 15, true);
  label4_ =
      MakeLabel(this, "Label4", QStringLiteral("Editor and librarian for presets, songs and sets"),
                {58, 137, 340, 20}, 14, false);
  canvas1_ = new Canvas(this);
  canvas1_->setObjectName(QStringLiteral("Canvas1"));
  canvas1_->setGeometry(58, 36, 80, 80);
}

void InfoWindow::Event_Open() { canvas1_->SetBackdrop(GetPicture("Lz9Logo")); }

void InfoWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  // Emitted while the object still exists; deletion follows after this handler returns.
  emit closed();
}

}  // namespace lz9
