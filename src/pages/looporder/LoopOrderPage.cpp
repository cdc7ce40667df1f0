#include "pages/looporder/LoopOrderPage.h"

#include "app/Window1.h"

namespace lz9 {

LoopOrderPage::LoopOrderPage(Window1& w) : w_(w) { (void)w_; }
void LoopOrderPage::RedisplayFromImage() {}
void LoopOrderPage::StereoChanged() {}

}  // namespace lz9
