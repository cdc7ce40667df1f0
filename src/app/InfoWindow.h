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

  QLabel* Label1() const { return label1_; }
  QLabel* Label2() const { return label2_; }
  QLabel* Label3() const { return label3_; }
  QLabel* Label4() const { return label4_; }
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
