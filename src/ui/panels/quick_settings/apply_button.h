// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

namespace pttkeys {

// The blue "Apply" button of a preset card. It is named after its preset, so
// a screen reader tells nine of them apart. While its preset is being written
// it reads "Applying…" and stays blue although it cannot be clicked. It is
// always as wide as the wider of its two texts, so the card does not shift
// when an apply starts or ends.
class ApplyButton : public QPushButton {
    Q_OBJECT
public:
    explicit ApplyButton(QWidget* parent = nullptr);

    // The preset's name in the interface language; call again after a
    // language switch.
    void setPresetName(const QString& name);
    void setBusy(bool busy);
    bool isBusy() const { return busy_; }

    QSize sizeHint() const override;

private:
    void showTexts();
    QSize sizeFor(const QString& label) const;

    QString presetName_;
    bool busy_ = false;
};

} // namespace pttkeys
