// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFrame>
#include <QString>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QTimer;

namespace pttkeys {

// One floating toast: a rounded coloured bar with white text, kept 20 points
// from the edges of its message area. A success stays at least 4 s, longer
// for a long text, and a bar with an action longer still; a failure stays
// until the person dismisses it (or a newer message replaces it). Time is up
// only once neither the pointer nor the keyboard focus is on the bar. While
// it shows, the area's content leaves the strip at the bottom that the toast
// lies on. Assistive technology hears it as an alert that holds its buttons.
class CustomSnackBar : public QFrame {
    Q_OBJECT
public:
    static constexpr int kMargin = 20;
    // The shortest time a message stays.
    static constexpr int kDurationMs = 4000;
    static constexpr int kLongDurationMs = kDurationMs;
    // Texts longer than this get more time, kPerCharacterMs for each
    // character beyond it, up to kMaxDurationMs.
    static constexpr int kLongTextLength = 40;
    static constexpr int kPerCharacterMs = 60;
    static constexpr int kMaxDurationMs = 20000;
    // A toast that offers an action stays long enough to reach the button.
    static constexpr int kActionDurationMs = 8000;
    // After the pointer or the focus leaves a bar whose time is up.
    static constexpr int kLeaveGraceMs = 1500;

    // How long a toast of this text stays (once nothing holds it); a
    // failure, whatever this says, stays until dismissed.
    static int durationFor(const QString& text, const QColor& color);
    static bool staysUntilDismissed(const QColor& color);

    // Red unless a colour is given: red for failures and hints, green for
    // successes.
    static void showCustomToast(const QString& text, std::optional<QColor> color = std::nullopt);
    static void showSuccess(const QString& text);
    static void showFailure(const QString& text);

    // With `actionText`, the bar carries one button (objectName
    // "snackBarAction") that runs `onAction` and closes the bar. A failure
    // carries "snackBarDismiss", which closes it.
    CustomSnackBar(const QString& text, const QColor& color, QWidget* area,
                   const QString& actionText = QString(), std::function<void()> onAction = {});

    ~CustomSnackBar() override;

    QString text() const;
    QColor color() const { return color_; }
    // The action's button, or nullptr.
    QPushButton* actionButton() const { return action_; }
    // Whether the pointer or the focus is on the bar, which keeps it.
    bool isHeld() const;
    // The bar's time has run out: it goes unless something holds it (then it
    // goes kLeaveGraceMs after it is let go). The timer calls this; tests
    // call it rather than wait.
    void timeUp();
    void dismiss();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPushButton* addButton(const QString& text, const QString& name);
    // Puts the bar's buttons right after the focused control in the Tab
    // order, so one Tab reaches them from where the person is.
    void joinTabOrder();
    void placeInArea();
    // Gives the area its own margins back.
    void releaseArea();
    void letGo();

    bool reserving_ = false;
    QMargins areaMargins_;

    QLabel* label_;
    QColor color_;
    QPushButton* action_ = nullptr;
    QPushButton* dismiss_ = nullptr;
    QTimer* timer_;
    bool timeIsUp_ = false;
    bool hovered_ = false;
};

} // namespace pttkeys
