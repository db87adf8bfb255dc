// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <cstdint>

class QLabel;
class QToolButton;

namespace pttkeys {

class GlowingSwatchButton;

// One status colour: its swatch (a click opens the colour picker), its
// name, its colour text and a small upload button that sends just this
// colour. The upload button works with or without a device: the write is
// queued like any other and shows no toast.
class SystemRgbRow : public QFrame {
    Q_OBJECT
public:
    // `labelKey` is the translation key of the state, `name` the stem of
    // the children's object names ("btRgb" -> "btRgbSwatch", ...).
    SystemRgbRow(const char* labelKey, const QString& name, QWidget* parent = nullptr);

    // A colour as red << 16 | green << 8 | blue.
    void setRgb(std::uint32_t rgb);
    std::uint32_t rgb() const { return rgb_; }

signals:
    void rgbChosen(std::uint32_t rgb);
    void uploadRequested();

private:
    void pickColor();
    void retranslate();

    const char* labelKey_;
    std::uint32_t rgb_ = 0;
    GlowingSwatchButton* swatch_;
    QLabel* label_;
    QLabel* colorText_;
    QToolButton* upload_;
};

} // namespace pttkeys
