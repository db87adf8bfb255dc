// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/timeline/timeline_event.h"
#include "ui/dialogs/key_tester/input_event_reader.h"

#include <QDialog>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

namespace pttkeys {

class HomeController;
class SimulatedButton;

// "Test the button…": lists what this computer receives while the dialog
// is open (keys with their modifiers, mouse buttons, wheel notches, pointer
// jumps, media keys), each with its time and the gap since the one before,
// and compares it with what a chosen button sends. Every key goes into the
// list and nowhere else, Escape included (it may be the key under test):
// pressing Escape twice within a second closes the dialog. With a simulated
// button (the demo's emulated device) it also offers to press and release
// that button.
class KeyTesterDialog : public QDialog {
    Q_OBJECT
public:
    KeyTesterDialog(HomeController& controller, SimulatedButton* simulated,
                    QWidget* parent = nullptr);
    ~KeyTesterDialog() override;

    // The clock the times come from (milliseconds); tests set their own.
    void setClock(std::function<std::int64_t()> clock);
    // What arrived since opening or Clear, single events in order.
    const std::vector<TimelineEvent>& received() const { return received_; }

    static constexpr std::int64_t kDoubleEscapeMs = 1000;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void add(const TimelineEvent& event);
    void clear();
    void compare();
    void retranslate();
    bool inDialog(QObject* object) const;
    bool onPad(QObject* object) const;

    HomeController& controller_;
    SimulatedButton* simulated_;
    std::function<std::int64_t()> clock_;
    InputEventReader reader_;
    std::vector<TimelineEvent> received_;
    std::optional<std::int64_t> lastEscape_;
    bool filtering_ = false;
    std::set<int> asked_;

    QLabel* intro_;
    QFrame* pad_;
    QLabel* padText_;
    QListWidget* list_;
    QLabel* compareLabel_;
    QComboBox* compareWith_;
    QLabel* result_;
    QLabel* simulatedLabel_ = nullptr;
    QPushButton* press_ = nullptr;
    QPushButton* release_ = nullptr;
    QPushButton* clear_;
    QPushButton* close_;
};

} // namespace pttkeys
