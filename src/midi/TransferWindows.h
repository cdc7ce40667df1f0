// The progress windows of the three transfers. Each owns its transfer and its
// timers and reports its end once through `ended`; the window is deleted later.
// A window shows no message itself: it ends first (timers stopped, streams
// closed, hidden) and hands what the user is to be told to the code that opened
// it, so nothing of the window runs after a message's event loop.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "midi/Transfers.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace lz9 {

class EditorHost;

// How a transfer ended, for the code that opened its window.
struct TransferOutcome {
  QString message;              // what the user is told; empty: nothing
  std::vector<uint8_t> stream;  // a complete load's 70656 bytes, to be checked and installed
};

class TransferWindow : public QWidget {
 public:
  TransferWindow(EditorHost& w, MidiSystem& midi, const QString& title, int width, int height);
  ~TransferWindow() override;
  // Runs once, when the window has ended (by itself or by Abort); it must not show anything
  // before the window's own call has returned.
  std::function<void(TransferWindow*, TransferOutcome)> ended;
  // The program is quitting: close the streams, send nothing more.
  virtual void Abort() = 0;
  virtual void StartTimer_Action() = 0;
  virtual void TransferTimer_Action() = 0;
  bool Ended() const { return ended_; }
  // True while the transfer is under way with the device, so that stopping it would leave the
  // device with part of it; a window still waiting for the user's go is not.
  virtual bool Transferring() const { return !ended_; }
  QTimer* StartTimer() const { return startTimer_; }
  QTimer* TransferTimer() const { return transferTimer_; }
  QProgressBar* ProgressBar1() const { return bar_; }

 protected:
  enum class ButtonRole { Plain, Default, Cancel };
  // Closed by the window manager: the same as CANCEL.
  void closeEvent(QCloseEvent* event) override;
  // Escape presses the cancel button, Return or Enter the default one.
  void keyPressEvent(QKeyEvent* event) override;
  virtual void CancelRequested() = 0;
  QLabel* AddLabel(const QString& text, int left, int top, int width, int height, int points,
                   bool bold, bool centred = false);
  // The cancel button runs CancelRequested; the others are bound by the caller.
  QPushButton* AddButton(const QString& text, int left, int top, ButtonRole role);
  void AddProgressBar(int left, int top, int width);
  void SetTimerPeriods(int startMs, int transferMs);
  // Shows the transfer's progress and runs the timers it asks for.
  void Show(const TransferDisplay& d, QLabel* status);
  // After the last send tick: ends the window, reporting a rejected write with `stopped`,
  // what the device got of the transfer.
  void EndAfterSending(int writeError, const std::string& stopped);
  // The message after a failed MIDI call, with its number and PortMidi's words.
  QString MidiError(const std::string& call, int code, const std::string& outcome) const;
  void End(TransferOutcome outcome = {});

  EditorHost& w_;
  MidiSystem& midi_;

 private:
  QTimer* startTimer_ = nullptr;
  QTimer* transferTimer_ = nullptr;
  QProgressBar* bar_ = nullptr;
  QPushButton* defaultButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  bool ended_ = false;
};

// A progress window over one transfer of type T.
template <typename T>
class TransferWindowOf : public TransferWindow {
 public:
  T& Transfer() { return transfer_; }
  void StartTimer_Action() override {
    if (Ended()) return;
    transfer_.StartTimer_Action();
    Refresh();
  }
  void Abort() override {
    transfer_.Abort();
    End();
  }

 protected:
  template <typename... Args>
  TransferWindowOf(EditorHost& w, MidiSystem& midi, const QString& title, int width, Args&&... args)
      : TransferWindow(w, midi, title, width, 200), transfer_(std::forward<Args>(args)...) {}
  // The window's open handler, once its controls exist.
  void Open(QLabel* status) {
    status_ = status;
    transfer_.Event_Open();
    Refresh();
  }
  void Refresh() { Show(transfer_, status_); }
  // One tick of a sending transfer's send timer.
  void SendTick() {
    if (Ended()) return;
    const auto step = transfer_.TransferTimer_Action();
    Refresh();
    if (step == SendingTransfer::Step::Ended) {
      EndAfterSending(transfer_.writeError, transfer_.StoppedText());
    }
  }
  T transfer_;

 private:
  QLabel* status_ = nullptr;
};

// "DATA DUMP"
class DumpWindow : public TransferWindowOf<DumpTransfer> {
 public:
  DumpWindow(EditorHost& w, MidiSystem& midi, std::vector<uint8_t> frames,
             std::unique_ptr<MidiStream> output);
  void TransferTimer_Action() override { SendTick(); }
  void CancelButton_Action() { transfer_.Cancel(); }
  QLabel* PercentLabel() const { return label3_; }
  QPushButton* CancelButton() const { return cancel_; }

 protected:
  void CancelRequested() override { CancelButton_Action(); }

 private:
  QLabel* label3_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

// "DATA LOAD"
class LoadWindow : public TransferWindowOf<LoadTransfer> {
 public:
  LoadWindow(EditorHost& w, MidiSystem& midi, std::unique_ptr<MidiStream> input,
             std::unique_ptr<MidiStream> output);
  void StartTimer_Action() override;
  void TransferTimer_Action() override;
  void CancelButton_Action() { transfer_.Cancel(); }
  QLabel* PercentLabel() const { return label3_; }
  QPushButton* CancelButton() const { return cancel_; }

 protected:
  void CancelRequested() override { CancelButton_Action(); }

 private:
  // Ends the window after a step other than Continue.
  void EndLoad(LoadTransfer::Step step);
  QLabel* label3_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

// "UPDATE FIRMWARE"
class FirmwareWindow : public TransferWindowOf<FirmwareTransfer> {
 public:
  FirmwareWindow(EditorHost& w, MidiSystem& midi, std::unique_ptr<MidiStream> output);
  void TransferTimer_Action() override { SendTick(); }
  void UpdateButton_Action();
  void CancelButton_Action();
  // Nothing goes to the device until UPDATE.
  bool Transferring() const override { return !Ended() && transfer_.UpdateStarted(); }
  QLabel* StatusLabel() const { return label4_; }
  QPushButton* UpdateButton() const { return update_; }
  QPushButton* CancelButton() const { return cancel_; }

 protected:
  void CancelRequested() override { CancelButton_Action(); }

 private:
  QLabel* label4_ = nullptr;
  QPushButton* update_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace lz9
