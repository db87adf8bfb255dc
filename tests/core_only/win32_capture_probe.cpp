// SPDX-License-Identifier: GPL-3.0-or-later
// One screen position capture on Windows with the real pointer (user32) and
// the real pace, without a window to hide. It prints what it sees, one line
// at a time, for win32_capture.sh, which clicks and keys in between:
//   "screen W H"        at the start
//   "watching"          once earlier presses are forgotten: clicks count now
//   "pressed"           when the press is seen (the button may still be down)
//   "click X Y LX LY"   at the end: the pixel position and the device's
//                       logical X and Y for it; or "nothing" (Escape)
#include "platform/click_watch.h"
#include "platform/win32_pointer_state.h"
#include "protocol/macro_step_edit.h"

#include <iostream>
#include <thread>

int main() {
    using namespace pttkeys;
    Win32PointerState pointer;
    const int width = pointer.screenWidth();
    const int height = pointer.screenHeight();
    // std::endl: the script waits for each line, so none may sit in a buffer.
    std::cout << "screen " << width << ' ' << height << std::endl;
    pointer.startWatching();
    std::cout << "watching" << std::endl;
    ClickWatch watch(pointer, CaptureTimings{});
    bool pressSaid = false;
    for (;;) {
        const ClickWatch::Step step = watch.next();
        if (watch.pressed() && !pressSaid) {
            std::cout << "pressed" << std::endl;
            pressSaid = true;
        }
        if (step.done) {
            pointer.stopWatching();
            if (!step.position) {
                std::cout << "nothing" << std::endl;
                return 0;
            }
            const int x = step.position->x;
            const int y = step.position->y;
            std::cout << "click " << x << ' ' << y << ' '
                      << protocol::capturedLogical(x, width).value_or(0) << ' '
                      << protocol::capturedLogical(y, height).value_or(0) << std::endl;
            return 0;
        }
        std::this_thread::sleep_for(step.wait);
    }
}
