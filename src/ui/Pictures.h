// Named pictures, drawn by our own code on first use and kept for the life of
// the program. Each family of pictures has a drawer; the store asks each in turn.
#pragma once

#include <QPixmap>
#include <string>

struct Picture {
  std::string name;
  QPixmap pixmap;
};

namespace lz9 {

// The picture of that name, drawn on its first use; nullptr for an unknown name.
// Requires a QGuiApplication.
const Picture* GetPicture(const std::string& name);

// Drawers: each returns a null pixmap for a name that is not one of its own.
QPixmap DrawShellPicture(const std::string& name);      // Editor, Lz9Logo, Guitar
QPixmap DrawLoopOrderPicture(const std::string& name);  // the loop-order grid's pictures

}  // namespace lz9
