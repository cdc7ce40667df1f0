// A canvas: a backdrop picture, the name of that picture, and a mouse-press signal.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

struct Picture;

class Canvas : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString pictureName READ pictureName)

 public:
  explicit Canvas(QWidget* parent = nullptr);

  // Shows `picture` (nullptr: none) as the canvas's backdrop.
  void SetBackdrop(const Picture* picture);
  const Picture* Backdrop() const { return backdrop_; }
  QString pictureName() const;

 signals:
  void mouseDown(int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  const Picture* backdrop_ = nullptr;
};
