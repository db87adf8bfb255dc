// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/hidapi_backend.h"

#include <QTemporaryDir>
#include <clocale>
#include <gtest/gtest.h>
#include <string>

namespace pttkeys::test {
namespace {

// hidapi builds its texts with the C library's multibyte functions, which
// follow the locale; a UTF-8 one is what a desktop session has.
class Utf8Locale {
public:
    Utf8Locale() : previous_(std::setlocale(LC_CTYPE, nullptr)) {
        std::setlocale(LC_CTYPE, "C.UTF-8");
    }
    ~Utf8Locale() { std::setlocale(LC_CTYPE, previous_.c_str()); }
    Utf8Locale(const Utf8Locale&) = delete;
    Utf8Locale& operator=(const Utf8Locale&) = delete;

private:
    std::string previous_;
};

// A device error keeps every character: on Windows the system writes them in
// the user's language, Chinese and Arabic among them.
TEST(HidapiBackend, AnErrorTextKeepsItsCharactersBeyondAscii) {
    const Utf8Locale locale;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = folder.path().toStdString() + "/设备-جهاز";
    HidapiBackend backend;
    EXPECT_EQ(backend.open(path), nullptr);
    EXPECT_NE(backend.lastError().find("设备-جهاز"), std::string::npos) << backend.lastError();
}

} // namespace
} // namespace pttkeys::test
