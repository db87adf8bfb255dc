// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QApplication;

namespace pttkeys {

// The one light theme: red primary colour, white header title and icons,
// the application font, the shared style sheet. Applied once at start-up.
class MyTheme {
public:
    static void apply(QApplication& application);
};

} // namespace pttkeys
