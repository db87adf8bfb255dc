// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <gtest/gtest.h>

namespace pttkeys::test {

// The child of `root` with this object name and type; a test failure naming
// it when there is none.
template <typename T> T* findChildNamed(const QObject* root, const char* objectName) {
    T* found = root ? root->findChild<T*>(QString::fromLatin1(objectName)) : nullptr;
    EXPECT_NE(found, nullptr) << objectName;
    return found;
}

} // namespace pttkeys::test
