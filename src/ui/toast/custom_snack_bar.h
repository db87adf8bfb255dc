// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFrame>
#include <QString>
#include <functional>
#include <optional>

class QLabel;

namespace pttkeys {

// One floating toast: a rounded coloured bar with white text, kept 20 points
// from the edges of its message area, gone after 1500 ms; failures and long
// texts stay 4 s. While it shows, the area's content leaves the strip at the
// bottom that the toast lies on. Assistive technology hears it as an alert.
class CustomSnackBar : public QFrame {
    Q_OBJECT
public:
    static constexpr int kMargin = 20;
    static constexpr int kDurationMs = 1500;
    static constexpr int kLongDurationMs = 4000;
    static constexpr int kLongTextLength = 40;

    // How long a toast of this text and colour stays.
    static int durationFor(const QString& text, const QColor& color);
    // A toast that offers an action stays long enough to reach the button.
    static constexpr int kActionDurationMs = 8000;

    // Red unless a colour is given: red for failures and hints, green for
    // successes.
    static void showCustomToast(const QString& text, std::optional<QColor> color = std::nullopt);
    static void showSuccess(const QString& text);
    static void showFailure(const QString& text);

    // With `actionText`, the bar carries one button (objectName
    // "snackBarAction") that runs `onAction` and closes the bar.
    CustomSnackBar(const QString& text, const QColor& color, QWidget* area,
                   const QString& actionText = QString(), std::function<void()> onAction = {});

    ~CustomSnackBar() override;

    QString text() const;
    QColor color() const { return color_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void placeInArea();
    // Gives the area its own margins back.
    void releaseArea();

    bool reserving_ = false;
    QMargins areaMargins_;

    QLabel* label_;
    QColor color_;
};

} // namespace pttkeys
