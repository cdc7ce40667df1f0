// The "INFO" window: the device logo, the editor's name and version. While it
// is open the main window's pages are locked.
#pragma once

#include <QWidget>

class QLabel;
class Canvas;

namespace lz9 {

class InfoWindow : public QWidget {
  Q_OBJECT

 public:
  explicit InfoWindow(QWidget* parent = nullptr);

  QLabel* TitleLabel() const { return label1_; }
  QLabel* VersionLabel() const { return label2_; }
  QLabel* UseLabel() const { return label3_; }
  QLabel* AboutLabel() const { return label4_; }
  Canvas* Canvas1() const { return canvas1_; }

 signals:
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Layout();
  void CreateControls();
  void Event_Open();

  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  QLabel* label3_ = nullptr;
  QLabel* label4_ = nullptr;
  Canvas* canvas1_ = nullptr;
};

}  // namespace lz9
