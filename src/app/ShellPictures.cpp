/*
 * Answers every picture name with an empty QPixmap and draws nothing.
 */
#include "app/Pictures.h"

namespace lz9 {

QPixmap DrawShellPicture(const std::string&) { return QPixmap(); }

}  // namespace lz9
