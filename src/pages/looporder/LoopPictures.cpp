/*
 * Gives a null QPixmap for any name it is passed.
 */
#include "app/Pictures.h"

namespace lz9 {

QPixmap DrawLoopOrderPicture(const std::string&) { return QPixmap(); }

}  // namespace lz9
