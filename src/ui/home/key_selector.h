// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <vector>

class QButtonGroup;
class QHBoxLayout;
class QPushButton;

namespace pttkeys {

class FocusGroup;

class HomeController;

// One chip per device button ("Key 0", "Key 1", ...) in a horizontally
// scrolling row; the chip of the button being edited is filled. Chips are
// added or removed only when the button count changes.
class KeySelector : public QWidget {
    Q_OBJECT
public:
    explicit KeySelector(HomeController& controller, QWidget* parent = nullptr);

    void refresh();
    int chipCount() const { return static_cast<int>(chips_.size()); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void setChipCount(int count);
    void retranslate();

    HomeController& controller_;
    QHBoxLayout* row_;
    QButtonGroup* group_;
    FocusGroup* focus_ = nullptr;
    std::vector<QPushButton*> chips_;
};

} // namespace pttkeys
