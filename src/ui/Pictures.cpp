/*
 * Looks a name up in a function-local map and falls back to the drawers when it is new.
 */
#include "ui/Pictures.h"

#include <map>
#include <memory>

namespace lz9 {

const Picture* GetPicture(const std::string& name) {
  static std::map<std::string, std::unique_ptr<Picture>> store;
  auto it = store.find(name);
  if (it != store.end()) return it->second.get();
  QPixmap pixmap = DrawShellPicture(name);
  if (pixmap.isNull()) pixmap = DrawLoopOrderPicture(name);
  if (pixmap.isNull()) return nullptr;  // not kept: a later use tries again
  auto picture = std::make_unique<Picture>(Picture{name, pixmap});
  const Picture* result = picture.get();
  // Moving the unique_ptr leaves the Picture at its heap address, so result stays valid.
  store.emplace(name, std::move(picture));
  return result;
}

}  // namespace lz9
