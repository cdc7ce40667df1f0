/*
 * Runs the progress windows for dumping, loading and updating firmware. Two timers drive each
 * window: a tick advances the transfer object, then Show copies its progress to the controls and
 * starts or stops the timers as its flags ask. When a step reports the end, End stops the timers,
 * hides the window, posts its deletion and passes one outcome to the `ended` callback. A derived
 * constructor must create its controls before it calls Open, because Open refreshes them. Cancel,
 * Escape and the window manager's close share one path and do nothing once the window has ended.
 */
#include "midi/TransferWindows.h"

#include <QCloseEvent>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <exception>

#include "ui/EditorHost.h"

namespace lz9 {

namespace {

// The one catch of a transfer window: a timer tick, a click or a close must never let an
// exception out of the event loop.
template <typename F>
void Deliver(const char* event, F&& f) {
  // The failure goes to stderr and the event loop carries on; the window is not ended here, so its
  // timers keep the state they had.
  try {
    f();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lz9: %s failed: %s\n", event, e.what());
  } catch (...) {
    std::fprintf(stderr, "lz9: %s failed\n", event);
  }
}

}  // namespace

// The parent is the top-level window around the content area. CustomizeWindowHint turns off the
// default title bar buttons, leaving only the title asked for here. Both timers are created
// stopped; Show starts them later.
TransferWindow::TransferWindow(EditorHost& w, MidiSystem& midi, const QString& title, int width,
                               int height)
    : QWidget(w.ContentArea()->window(),
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      w_(w),
      midi_(midi) {
  setWindowTitle(title);
  setFixedSize(width, height);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(0xE1, 0xE1, 0xE1));
  setPalette(p);
  startTimer_ = new QTimer(this);
  transferTimer_ = new QTimer(this);
  startTimer_->setObjectName(QStringLiteral("Timer1"));
  transferTimer_->setObjectName(QStringLiteral("Timer2"));
  // Qt's default coarse timers may be off by about 5 percent; precise ones aim for the
  // millisecond, which keeps the pace of the sends close to the set period.
  startTimer_->setTimerType(Qt::PreciseTimer);
  transferTimer_->setTimerType(Qt::PreciseTimer);
  // The tick calls a virtual method, so it reaches the derived window. No tick can come during
  // construction, because timeouts are delivered by the event loop.
  connect(startTimer_, &QTimer::timeout, this,
          [this] { Deliver("StartTimer_Action", [this] { StartTimer_Action(); }); });
  connect(transferTimer_, &QTimer::timeout, this,
          [this] { Deliver("TransferTimer_Action", [this] { TransferTimer_Action(); }); });
}

TransferWindow::~TransferWindow() = default;

void TransferWindow::closeEvent(QCloseEvent* event) {
  // The close is refused every time: the window leaves the screen only through End, after the
  // transfer has been dealt with. Once ended, the deletion is already posted and nothing more is
  // needed.
  event->ignore();
  if (!ended_) Deliver("close", [this] { CancelRequested(); });
}

void TransferWindow::keyPressEvent(QKeyEvent* event) {
  QPushButton* target = nullptr;
  if (event->key() == Qt::Key_Escape) target = cancelButton_;
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) target = defaultButton_;
  // A window without a default button, such as the dump window, passes Return on to QWidget. Keys
  // that arrive between End and the deletion are passed on too.
  if (target == nullptr || ended_) {
    QWidget::keyPressEvent(event);
    return;
  }
  event->accept();
  // Going through click gives the key the same handler and the same checks as the mouse.
  target->click();
}

QLabel* TransferWindow::AddLabel(const QString& text, int left, int top, int width, int height,
                                 int points, bool bold, bool centred) {
  auto* l = new QLabel(text, this);
  l->setGeometry(left, top, width, height);
  QFont f = l->font();
  f.setBold(bold);
  // With 0 points the label keeps the default font size. Otherwise the number is used as a pixel
  // size and lowered one pixel at a time, never below 8, so a very long caption can still be wider
  // than its label.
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

// The role decides which key reaches the button. Only the Cancel role is connected here; a Default
// button does nothing until the caller connects it.
QPushButton* TransferWindow::AddButton(const QString& text, int left, int top, ButtonRole role) {
  auto* b = new QPushButton(text, this);
  b->setGeometry(left, top, 80, 22);
  if (role == ButtonRole::Default) {
    b->setDefault(true);
    defaultButton_ = b;
  }
  if (role == ButtonRole::Cancel) {
    cancelButton_ = b;
    connect(b, &QPushButton::clicked, this, [this] {
      // A click after the end is dropped, since the transfer's streams are closed by then.
      if (!ended_) Deliver("CANCEL", [this] { CancelRequested(); });
    });
  }
  return b;
}

void TransferWindow::AddProgressBar(int left, int top, int width) {
  bar_ = new QProgressBar(this);
  bar_->setObjectName(QStringLiteral("ProgressBar1"));
  bar_->setGeometry(left, top, width, 20);
  bar_->setTextVisible(false);
}

void TransferWindow::SetTimerPeriods(int startMs, int transferMs) {
  // Setting the interval of a stopped timer does not start it.
  startTimer_->setInterval(startMs);
  transferTimer_->setInterval(transferMs);
}

// Called after each step, so the timers follow the flags as the step left them. A send tick clears
// its flag and sets it again after a successful write; only the final value is seen here, and the
// timer runs on without a break.
void TransferWindow::Show(const TransferDisplay& d, QLabel* status) {
  if (bar_) {
    // The maximum is set first because QProgressBar ignores a value outside its range. The clamp
    // matters for the same reason: a firmware value of 102 with a maximum of 100 is shown as 100.
    bar_->setMaximum(d.progressMaximum);
    // The last ticks go past the maximum; the bar then shows full.
    bar_->setValue(std::clamp(d.progressValue, 0, d.progressMaximum));
  }
  if (status) status->setText(QString::fromStdString(d.label));
  // Starting an active timer would restart its period, so a running one is left alone.
  if (d.startTimerOn && !startTimer_->isActive()) startTimer_->start();
  if (!d.startTimerOn) startTimer_->stop();
  if (d.transferTimerOn && !transferTimer_->isActive()) transferTimer_->start();
  if (!d.transferTimerOn) transferTimer_->stop();
}

void TransferWindow::EndAfterSending(int writeError, const std::string& stopped) {
  TransferOutcome outcome;
  // A write error of 0 covers both a finished and a cancelled transfer; the message then stays
  // empty and the user is told nothing.
  if (writeError != 0) outcome.message = MidiError("WriteSysEx", writeError, stopped);
  End(std::move(outcome));
}

QString TransferWindow::MidiError(const std::string& call, int code,
                                  const std::string& outcome) const {
  return QString::fromStdString(
      MidiErrorMessage(call, code, midi_.ErrorText(code), outcome.c_str()));
}

void TransferWindow::End(TransferOutcome outcome) {
  // Only the first call counts, so Abort after a normal end cannot report a second outcome. The
  // flag is set before anything else, which lets the handlers turn away late events.
  if (ended_) return;
  ended_ = true;
  startTimer_->stop();
  transferTimer_->stop();
  hide();
  // The deletion is posted ahead of the outcome: when the event loop comes to the outcome,
  // the window is gone.
  deleteLater();
  // The callback is optional. It runs inside this call, while the window object still exists.
  if (ended) ended(this, std::move(outcome));
}

// ---- DumpWindow, "DATA DUMP"

DumpWindow::DumpWindow(EditorHost& w, MidiSystem& midi, std::vector<uint8_t> frames,
                       std::unique_ptr<MidiStream> output)
    : TransferWindowOf(w, midi, QStringLiteral("DATA DUMP"), 400, std::move(frames),
                       std::move(output)) {
  setObjectName(QStringLiteral("Window2"));
  cancel_ = AddButton(QStringLiteral("CANCEL"), 288, 136, ButtonRole::Cancel);
  cancel_->setObjectName(QStringLiteral("PushButton1"));
  AddLabel(QStringLiteral("Please, Wait !!!"), 127, 40, 155, 30, 20, true)
      ->setObjectName(QStringLiteral("Label1"));
  AddProgressBar(32, 136, 230);
  AddLabel(QStringLiteral("Data is being transmitted."), 105, 79, 207, 20, 15, true)
      ->setObjectName(QStringLiteral("Label2"));
  label3_ = AddLabel(QStringLiteral("0 %"), 162, 160, 100, 20, 0, false, true);
  label3_->setObjectName(QStringLiteral("Label3"));
  // The periods come before Open, whose refresh may already start a timer. Open itself comes last
  // because it writes to the bar and the label created above.
  SetTimerPeriods(kDumpStartMs, kDumpSendMs);
  Open(label3_);
}

// ---- LoadWindow, "DATA LOAD"

LoadWindow::LoadWindow(EditorHost& w, MidiSystem& midi, std::unique_ptr<MidiStream> input,
                       std::unique_ptr<MidiStream> output)
    : TransferWindowOf(w, midi, QStringLiteral("DATA LOAD"), 400, std::move(input),
                       std::move(output)) {
  setObjectName(QStringLiteral("Window3"));
  cancel_ = AddButton(QStringLiteral("CANCEL"), 288, 136, ButtonRole::Cancel);
  cancel_->setObjectName(QStringLiteral("PushButton2"));
  AddProgressBar(32, 136, 230);
  label3_ = AddLabel(QStringLiteral("0 %"), 162, 160, 100, 20, 0, false, true);
  label3_->setObjectName(QStringLiteral("Label3"));
  AddLabel(QStringLiteral("Please, Wait !!!"), 127, 40, 160, 30, 20, true)
      ->setObjectName(QStringLiteral("Label1"));
  AddLabel(QStringLiteral("Data is being Received."), 111, 79, 173, 20, 15, true)
      ->setObjectName(QStringLiteral("Label2"));
  SetTimerPeriods(kLoadStartMs, kLoadReceiveMs);
  Open(label3_);
}

// Replaces the base version, which ignores the step: here the tick sends the dump request, and a
// failed write has to end the window with a message.
void LoadWindow::StartTimer_Action() {
  if (Ended()) return;
  const auto step = transfer_.StartTimer_Action();
  Refresh();
  if (step != LoadTransfer::Step::Continue) EndLoad(step);
}

void LoadWindow::TransferTimer_Action() {
  if (Ended()) return;
  const auto step = transfer_.ReceiveTick();
  // Refreshed before ending, so the bar and the label show the last count and the timers match the
  // transfer's flags.
  Refresh();
  if (step != LoadTransfer::Step::Continue) EndLoad(step);
}

void LoadWindow::EndLoad(LoadTransfer::Step step) {
  TransferOutcome outcome;
  switch (step) {
    case LoadTransfer::Step::Continue:
      // Nothing has ended, so the call to End below is skipped.
      return;
    case LoadTransfer::Step::Complete: {
      // Closes both streams. The assembler keeps its bytes, so the buffer can still be copied
      // afterwards.
      transfer_.Finish();
      // Checked and installed by the command, after the window has gone: "Invalid Data !!!"
      // is a message like any other.
      const auto& buffer = transfer_.Assembler().Buffer();
      // Complete is returned only when at least kFileBytes bytes have been stored, so the range is
      // there to copy. The copy is needed because the buffer goes with the window.
      outcome.stream.assign(buffer.begin(), buffer.begin() + kFileBytes);
      break;
    }
    // A cancelled load: no message and no data, which the opener can tell from a complete one by
    // the empty stream.
    case LoadTransfer::Step::Ended:
      break;
    case LoadTransfer::Step::Error:
      // The transfer recorded which call failed, Poll, Read or WriteSysEx, and its number.
      outcome.message = MidiError(transfer_.errorSource, transfer_.errorCode, kLoadStoppedText);
      break;
    case LoadTransfer::Step::Stalled:
      outcome.message = QString::fromLatin1(kLoadStalledText);
      break;
  }
  End(std::move(outcome));
}

// ---- FirmwareWindow, "UPDATE FIRMWARE"

FirmwareWindow::FirmwareWindow(EditorHost& w, MidiSystem& midi, std::unique_ptr<MidiStream> output)
    : TransferWindowOf(w, midi, QStringLiteral("UPDATE FIRMWARE"), 600, w.State(),
                       std::move(output)) {
  AddLabel(QStringLiteral("Update Firmware !!!"), 200, 20, 200, 30, 20, true)
      ->setObjectName(QStringLiteral("Label1"));
  AddLabel(
      QStringLiteral("1. Connect the output of your MIDI interface to MIDI IN on the ZOV LZ-9."),
      43, 62, 500, 25, 14, true)
      ->setObjectName(QStringLiteral("Label2"));
  AddLabel(
      QStringLiteral("2. Plug in power while holding the BANK DOWN and BANK UP switches down."), 43,
      89, 550, 25, 14, true)
      ->setObjectName(QStringLiteral("Label3"));
  label4_ = AddLabel(QStringLiteral("Untitled"), 63, 160, 296, 20, 0, false, true);
  label4_->setObjectName(QStringLiteral("Label4"));
  AddProgressBar(43, 136, 316);
  setObjectName(QStringLiteral("Window4"));
  update_ = AddButton(QStringLiteral("UPDATE"), 383, 136, ButtonRole::Default);
  update_->setObjectName(QStringLiteral("PushButton1"));
  cancel_ = AddButton(QStringLiteral("CANCEL"), 479, 136, ButtonRole::Cancel);
  cancel_->setObjectName(QStringLiteral("PushButton2"));
  // The Default role binds only the key, so the click is connected here. Deliver catches what the
  // action throws.
  connect(update_, &QPushButton::clicked, this,
          [this] { Deliver("UPDATE", [this] { UpdateButton_Action(); }); });
  SetTimerPeriods(kFirmwareAnimationMs, kFirmwareSendMs);
  Open(label4_);
}

void FirmwareWindow::UpdateButton_Action() {
  if (Ended()) return;
  transfer_.StartUpdate();
  // Applies at once whatever timer flags and progress the start has changed, without waiting for a
  // tick.
  Refresh();
}

void FirmwareWindow::CancelButton_Action() {
  if (Ended()) return;
  // Before the first record is sent, Cancel closes the stream and the window ends here. During an
  // update it only leaves a stop request, and the next send tick ends the window through SendTick.
  if (transfer_.Cancel() == FirmwareTransfer::Step::Ended) End();
}

}  // namespace lz9
