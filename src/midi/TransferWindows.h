// The progress windows of the three transfers. Each owns its transfer and its
// timers and reports its end once through `ended`; the window is deleted later.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "midi/Transfers.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace lz9 {

class Window1;

class TransferWindow : public QWidget {
 public:
  TransferWindow(Window1& w, const QString& title, int width, int height);
  ~TransferWindow() override;
  // Runs once, when the window ends (closed by itself or by Abort).
  std::function<void(TransferWindow*)> ended;
  // The program is quitting: close the streams, send nothing more.
  virtual void Abort() = 0;
  bool Ended() const { return ended_; }
  QTimer* Timer1() const { return timer1_; }
  QTimer* Timer2() const { return timer2_; }
  QProgressBar* ProgressBar1() const { return bar_; }

 protected:
  // Closed by the window manager: the same as CANCEL.
  void closeEvent(QCloseEvent* event) override;
  virtual void CancelRequested() = 0;
  QLabel* AddLabel(const QString& text, int left, int top, int width, int height, int points,
                   bool bold, bool centred = false);
  QPushButton* AddButton(const QString& text, int left, int top);
  void Sync(bool timer1On, bool timer2On, int maximum, int value);
  void End();

  Window1& w_;
  QTimer* timer1_ = nullptr;
  QTimer* timer2_ = nullptr;
  QProgressBar* bar_ = nullptr;

 private:
  bool ended_ = false;
};

// "DATA DUMP"
class Window2 : public TransferWindow {
 public:
  Window2(Window1& w, std::vector<uint8_t> frames, std::unique_ptr<MidiStream> output);
  DumpTransfer& Transfer() { return transfer_; }
  void Timer1_Action();
  void Timer2_Action();
  void PushButton1_Action();
  void Abort() override;
  QLabel* Label3() const { return label3_; }
  QPushButton* PushButton1() const { return cancel_; }

 protected:
  void CancelRequested() override { PushButton1_Action(); }

 private:
  void Show();
  DumpTransfer transfer_;
  QLabel* label3_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

// "DATA LOAD"
class Window3 : public TransferWindow {
 public:
  Window3(Window1& w, std::unique_ptr<MidiStream> input, std::unique_ptr<MidiStream> output);
  LoadTransfer& Transfer() { return transfer_; }
  void Timer1_Action();
  void Timer2_Action();
  void PushButton2_Action();
  void Abort() override;
  QLabel* Label3() const { return label3_; }
  QPushButton* PushButton2() const { return cancel_; }

 protected:
  void CancelRequested() override { PushButton2_Action(); }

 private:
  void Show();
  void Commit();
  LoadTransfer transfer_;
  QLabel* label3_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

// "UPDATE FIRMWARE"
class Window4 : public TransferWindow {
 public:
  Window4(Window1& w, std::unique_ptr<MidiStream> output);
  FirmwareTransfer& Transfer() { return transfer_; }
  void Timer1_Action();
  void Timer2_Action();
  void PushButton1_Action();
  void PushButton2_Action();
  void Abort() override;
  QLabel* Label4() const { return label4_; }
  QPushButton* PushButton1() const { return update_; }
  QPushButton* PushButton2() const { return cancel_; }

 protected:
  void CancelRequested() override { PushButton2_Action(); }

 private:
  void Show();
  FirmwareTransfer transfer_;
  QLabel* label4_ = nullptr;
  QPushButton* update_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace lz9
