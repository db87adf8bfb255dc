// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/dialogs/color_picker/hsv_color.h"

#include <QColor>
#include <QDialog>
#include <array>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QHBoxLayout;

namespace pttkeys {

class ColorSwatch;
class HueBarPainter;
class SatBriPainter;

// The modal colour dialog: pick one opaque colour by hue (the bar),
// saturation and value (the square), by typing red, green and blue, or from
// sixteen presets. "Confirm" hands the colour on; "Cancel", Escape and
// closing the window hand on nothing. Open it with showColorPicker.
class ColorPickerDialog : public QDialog {
    Q_OBJECT
public:
    explicit ColorPickerDialog(const QColor& start, QWidget* parent = nullptr);

    // The colour "Confirm" would hand on: opaque, 8-bit channels.
    QColor previewColor() const { return hsv_.toRgb(); }
    const HsvColor& hsv() const { return hsv_; }

    static const std::array<QColor, 16>& presets();

    // Lets tests (of the picker's callers too) answer the dialog without
    // showing it: while a source is set, showColorPicker asks it instead,
    // with the start colour; a colour means "Confirm" with that colour,
    // nothing means "Cancel". An empty source restores the real dialog.
    using AnswerSource = std::function<std::optional<QColor>(const QColor& start)>;
    static void setAnswerSource(AnswerSource source);
    static const AnswerSource& answerSource();

signals:
    // Emitted once, by "Confirm", just before the dialog closes.
    void colorPicked(const QColor& color);

protected:
    void changeEvent(QEvent* event) override;

private:
    void alignToReadingStart();
    QWidget* buildPickerRow();
    QWidget* buildChannelRow();
    QWidget* buildPresets();
    QLineEdit* _rgbInput(const QString& letter, const char* objectName, QHBoxLayout* row);

    // What the person did; each ends by redrawing.
    void matrixTap(double saturation, double value);
    void hueTap(double hue);
    void preset(const QColor& color);
    void onRgbChanged();
    // Writes the current colour's bytes into the R, G and B fields. That is
    // not an edit: the fields' edit signal stays quiet.
    void syncRgb();
    void redraw();
    void confirm();

    HsvColor hsv_;
    SatBriPainter* square_ = nullptr;
    HueBarPainter* hueBar_ = nullptr;
    ColorSwatch* preview_ = nullptr;
    std::array<QLineEdit*, 3> rgbFields_{};
    QLabel* title_ = nullptr;
    QLabel* readout_ = nullptr;
};

// Opens the colour dialog over `parent` with `start` (its alpha ignored) and
// returns at once. `onPicked` runs once, with the chosen opaque colour, when
// the person presses "Confirm", and never otherwise. Returns the open
// dialog, which deletes itself when it closes, or nullptr when a test's
// answer source answered instead.
ColorPickerDialog* showColorPicker(QWidget* parent, const QColor& start,
                                   std::function<void(const QColor&)> onPicked);

} // namespace pttkeys
