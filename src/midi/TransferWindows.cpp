#include "midi/TransferWindows.h"

#include <QCloseEvent>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "app/Window1.h"
#include "image/DeviceImage.h"

namespace lz9 {

namespace {

template <typename F>
void Guarded(F&& f) {
  // A timer tick or a click must never let an exception out of the event loop.
  try {
    f();
  } catch (...) {
  }
}

QString WriteFailed(int code) {
  return QStringLiteral("WriteSysEx returns ") + QString::number(code);
}

}  // namespace

TransferWindow::TransferWindow(Window1& w, const QString& title, int width, int height)
    : QWidget(&w, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), w_(w) {
  setWindowTitle(title);
  setFixedSize(width, height);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(0xE1, 0xE1, 0xE1));
  setPalette(p);
  timer1_ = new QTimer(this);
  timer2_ = new QTimer(this);
  timer1_->setTimerType(Qt::PreciseTimer);
  timer2_->setTimerType(Qt::PreciseTimer);
}

TransferWindow::~TransferWindow() = default;

void TransferWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (!ended_) Guarded([this] { CancelRequested(); });
}

QLabel* TransferWindow::AddLabel(const QString& text, int left, int top, int width, int height,
                                 int points, bool bold, bool centred) {
  auto* l = new QLabel(text, this);
  l->setGeometry(left, top, width, height);
  QFont f = l->font();
  f.setBold(bold);
  if (points > 0) {
    // The sizes were laid out for a smaller rendering of the same sizes; shrink
    // until the caption fits its label rather than cutting it.
    int px = points;
    f.setPixelSize(px);
    while (px > 8 && QFontMetrics(f).horizontalAdvance(text) > width) f.setPixelSize(--px);
  }
  l->setFont(f);
  if (centred) l->setAlignment(Qt::AlignCenter);
  return l;
}

QPushButton* TransferWindow::AddButton(const QString& text, int left, int top) {
  auto* b = new QPushButton(text, this);
  b->setGeometry(left, top, 80, 22);
  return b;
}

void TransferWindow::Sync(bool timer1On, bool timer2On, int maximum, int value) {
  if (bar_) {
    bar_->setMaximum(maximum);
    // The last ticks go past the maximum; the bar then shows full.
    bar_->setValue(std::clamp(value, 0, maximum));
  }
  if (timer1On && !timer1_->isActive()) timer1_->start();
  if (!timer1On) timer1_->stop();
  if (timer2On && !timer2_->isActive()) timer2_->start();
  if (!timer2On) timer2_->stop();
}

void TransferWindow::End() {
  if (ended_) return;
  ended_ = true;
  timer1_->stop();
  timer2_->stop();
  hide();
  if (ended) ended(this);
  deleteLater();
}

// ---- Window2, "DATA DUMP"

Window2::Window2(Window1& w, std::vector<uint8_t> frames, std::unique_ptr<MidiStream> output)
    : TransferWindow(w, QStringLiteral("DATA DUMP"), 400, 200),
      transfer_(std::move(frames), std::move(output)) {
  cancel_ = AddButton(QStringLiteral("CANCEL"), 288, 136);
  AddLabel(QStringLiteral("Please, Wait !!!"), 127, 40, 155, 30, 20, true);
  bar_ = new QProgressBar(this);
  bar_->setGeometry(32, 136, 230, 20);
  bar_->setTextVisible(false);
  AddLabel(QStringLiteral("Data is being transmitted."), 105, 79, 207, 20, 15, true);
  label3_ = AddLabel(QStringLiteral("0 %"), 162, 160, 100, 20, 0, false, true);
  timer1_->setInterval(1000);
  timer2_->setInterval(50);
  connect(cancel_, &QPushButton::clicked, this,
          [this] { Guarded([this] { PushButton1_Action(); }); });
  connect(timer1_, &QTimer::timeout, this, [this] { Guarded([this] { Timer1_Action(); }); });
  connect(timer2_, &QTimer::timeout, this, [this] { Guarded([this] { Timer2_Action(); }); });
  transfer_.Event_Open();
  Show();
}

void Window2::Show() {
  Sync(transfer_.timer1On, transfer_.timer2On, transfer_.progressMaximum, transfer_.progressValue);
  label3_->setText(QString::fromStdString(transfer_.label));
}

void Window2::Timer1_Action() {
  if (Ended()) return;
  transfer_.Timer1_Action();
  Show();
}

void Window2::Timer2_Action() {
  if (Ended()) return;
  const auto step = transfer_.Timer2_Action();
  Show();
  if (step == DumpTransfer::Step::Ended) {
    const int error = transfer_.writeError;
    End();
    if (error != 0) w_.dialogs.Message(WriteFailed(error));
  }
}

void Window2::PushButton1_Action() { transfer_.PushButton1_Action(); }

void Window2::Abort() {
  transfer_.Abort();
  End();
}

// ---- Window3, "DATA LOAD"

Window3::Window3(Window1& w, std::unique_ptr<MidiStream> input, std::unique_ptr<MidiStream> output)
    : TransferWindow(w, QStringLiteral("DATA LOAD"), 400, 200),
      transfer_(std::move(input), std::move(output)) {
  cancel_ = AddButton(QStringLiteral("CANCEL"), 288, 136);
  bar_ = new QProgressBar(this);
  bar_->setGeometry(32, 136, 230, 20);
  bar_->setTextVisible(false);
  label3_ = AddLabel(QStringLiteral("0 %"), 162, 160, 100, 20, 0, false, true);
  AddLabel(QStringLiteral("Please, Wait !!!"), 127, 40, 160, 30, 20, true);
  AddLabel(QStringLiteral("Data is being Received."), 111, 79, 173, 20, 15, true);
  timer1_->setInterval(1000);
  timer2_->setInterval(100);
  connect(cancel_, &QPushButton::clicked, this,
          [this] { Guarded([this] { PushButton2_Action(); }); });
  connect(timer1_, &QTimer::timeout, this, [this] { Guarded([this] { Timer1_Action(); }); });
  connect(timer2_, &QTimer::timeout, this, [this] { Guarded([this] { Timer2_Action(); }); });
  transfer_.Event_Open();
  Show();
}

void Window3::Show() {
  Sync(transfer_.timer1On, transfer_.timer2On, transfer_.progressMaximum, transfer_.progressValue);
  label3_->setText(QString::fromStdString(transfer_.label));
}

void Window3::Timer1_Action() {
  if (Ended()) return;
  transfer_.Timer1_Action();
  Show();
}

void Window3::Timer2_Action() {
  if (Ended()) return;
  const auto step = transfer_.Run2();
  Show();
  switch (step) {
    case LoadTransfer::Step::Continue:
      return;
    case LoadTransfer::Step::Complete:
      transfer_.Finish();
      // The window ends whatever the commit does.
      Guarded([this] { Commit(); });
      End();
      return;
    case LoadTransfer::Step::Ended:
      End();
      return;
    case LoadTransfer::Step::Error: {
      const QString text = QString::fromStdString(transfer_.errorSource) +
                           QStringLiteral(" returns ") + QString::number(transfer_.errorCode);
      End();
      w_.dialogs.Message(text);
      return;
    }
  }
}

void Window3::Commit() {
  Module1& m = w_.M;
  const auto& received = transfer_.Assembler().Buffer();
  std::copy_n(received.begin(), kFileBytes, m.InBuffer.begin());
  m.ErrorCheck = 0;
  CheckInput(m);
  if (m.ErrorCheck == 0) {
    ArrangeData(m);
    w_.InitialDisplay();
    w_.CopyTargetReset();
    m.SysExType = 1;
  } else {
    w_.dialogs.Message(QStringLiteral("Invalid Data !!!"));
  }
}

void Window3::PushButton2_Action() { transfer_.PushButton2_Action(); }

void Window3::Abort() {
  transfer_.Abort();
  End();
}

// ---- Window4, "UPDATE FIRMWARE"

Window4::Window4(Window1& w, std::unique_ptr<MidiStream> output)
    : TransferWindow(w, QStringLiteral("UPDATE FIRMWARE"), 600, 200),
      transfer_(w.M, std::move(output)) {
  AddLabel(QStringLiteral("Update Firmware !!!"), 200, 20, 200, 30, 20, true);
  AddLabel(
      QStringLiteral("1. Connect the output of your MIDI interface to MIDI IN on the ZOV LZ-9."),
      43, 62, 500, 25, 14, true);
  AddLabel(
      QStringLiteral("2. Plug in power while holding the BANK DOWN and BANK UP switches down."), 43,
      89, 550, 25, 14, true);
  label4_ = AddLabel(QStringLiteral("Untitled"), 63, 160, 296, 20, 0, false, true);
  bar_ = new QProgressBar(this);
  bar_->setGeometry(43, 136, 316, 20);
  bar_->setTextVisible(false);
  update_ = AddButton(QStringLiteral("UPDATE"), 383, 136);
  update_->setDefault(true);
  cancel_ = AddButton(QStringLiteral("CANCEL"), 479, 136);
  timer1_->setInterval(7);
  timer2_->setInterval(50);
  connect(update_, &QPushButton::clicked, this,
          [this] { Guarded([this] { PushButton1_Action(); }); });
  connect(cancel_, &QPushButton::clicked, this,
          [this] { Guarded([this] { PushButton2_Action(); }); });
  connect(timer1_, &QTimer::timeout, this, [this] { Guarded([this] { Timer1_Action(); }); });
  connect(timer2_, &QTimer::timeout, this, [this] { Guarded([this] { Timer2_Action(); }); });
  transfer_.Event_Open();
  Show();
}

void Window4::Show() {
  Sync(transfer_.timer1On, transfer_.timer2On, transfer_.progressMaximum, transfer_.progressValue);
  label4_->setText(QString::fromStdString(transfer_.label));
}

void Window4::Timer1_Action() {
  if (Ended()) return;
  transfer_.Timer1_Action();
  Show();
}

void Window4::Timer2_Action() {
  if (Ended()) return;
  const auto step = transfer_.Timer2_Action();
  Show();
  if (step == FirmwareTransfer::Step::Ended) {
    const int error = transfer_.writeError;
    End();
    if (error != 0) w_.dialogs.Message(WriteFailed(error));
  }
}

void Window4::PushButton1_Action() {
  if (Ended()) return;
  transfer_.PushButton1_Action();
  Show();
}

void Window4::PushButton2_Action() {
  if (Ended()) return;
  if (transfer_.PushButton2_Action() == FirmwareTransfer::Step::Ended) End();
}

void Window4::Abort() {
  transfer_.Abort();
  End();
}

}  // namespace lz9
