// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/system_rgb/system_rgb_view.h"

#include "controller/translate.h"
#include "ui/blocks/language_follower.h"
#include "ui/blocks/panel_blocks.h"
#include "ui/panels/rgb/lighting_view_style.h"
#include "ui/panels/system_rgb/system_rgb_row.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pttkeys {

namespace {
// Builds a card with a row per status light and turns what happens in the rows into signals that
// carry the light they concern. The Light value ties the parts together: the same number picks the
// label in kRows, the widget in rows_ and the argument of colorChosen or uploadRequested. Colours
// go in through setColor and are read back from the rows, since the view keeps no copy. The origin
// note is separate state, so setting colours leaves it as it was.
struct RowSpec {
    const char* labelKey;
    const char* name;
};
// Indexed by Light, so the order must follow the enum: kRows[Charging] is entry 2, "Charging" with
// "chargingRgb".
const RowSpec kRows[SystemRgbView::kLightCount] = {
    {"Bluetooth Connected", "btRgb"},
    {"USB Connected", "usbRgb"},
    {"Charging", "chargingRgb"},
    {"Fully Charged", "fullChargeRgb"},
};
} // namespace

const char* SystemRgbView::labelKey(Light light) {
    return kRows[light].labelKey;
}

SystemRgbView::SystemRgbView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("systemRgbView"));

    auto* content = new QVBoxLayout;
    content->setSpacing(4);
    content->addWidget(buildSection(QStringLiteral("led-on"), "System Status RGB"));
    originLabel_ = new QLabel;
    originLabel_->setObjectName(QStringLiteral("systemRgbOrigin"));
    originLabel_->setProperty("role", "lightingNote");
    originLabel_->setWordWrap(true);
    // The wording depends on origin_, so a language change has to go through showOrigin() and not
    // through one fixed key.
    followLanguage(originLabel_, [this] { showOrigin(); });
    content->addWidget(originLabel_);
    content->addSpacing(6);

    for (int index = 0; index < kLightCount; ++index) {
        // Copied into both lambdas, because the loop variable is gone by the time a row signals.
        const Light light = static_cast<Light>(index);
        auto* row = new SystemRgbRow(kRows[index].labelKey, QString::fromLatin1(kRows[index].name));
        connect(row, &SystemRgbRow::rgbChosen, this,
                [this, light](std::uint32_t rgb) { emit colorChosen(light, rgb); });
        connect(row, &SystemRgbRow::uploadRequested, this,
                [this, light] { emit uploadRequested(light); });
        rows_[static_cast<std::size_t>(index)] = row;
        content->addWidget(row);
    }

    writeAll_ =
        buildButton("Write All", QStringLiteral("upload"), [this] { emit writeAllRequested(); });
    writeAll_->setObjectName(QStringLiteral("systemRgbWriteAllButton"));
    content->addSpacing(12);
    content->addWidget(writeAll_, 0, Qt::AlignHCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildCard(16, content));
    layout->addStretch(1);

    // Has to come after the loop: rows_ starts as null pointers, and setColor calls through them.
    setColors(protocol::SystemRgbConfig{});
    setNoDevice(true);
}

void SystemRgbView::setColors(const protocol::SystemRgbConfig& colors) {
    setColor(Bluetooth, colors.btRgb);
    setColor(Usb, colors.usbRgb);
    setColor(Charging, colors.chargingRgb);
    setColor(FullCharge, colors.fullChargeRgb);
}

// at() throws std::out_of_range for a value outside 0 to 3, including a negative one, which the
// cast turns into a huge index.
void SystemRgbView::setColor(Light light, std::uint32_t rgb) {
    rows_.at(static_cast<std::size_t>(light))->setRgb(rgb);
}

std::uint32_t SystemRgbView::color(Light light) const {
    return rows_.at(static_cast<std::size_t>(light))->rgb();
}

// Stored before it is shown, so that a later language change can word the same origin again.
void SystemRgbView::setOrigin(Origin origin) {
    origin_ = origin;
    showOrigin();
}

void SystemRgbView::showOrigin() {
    switch (origin_) {
    case Origin::chosen:
        originLabel_->setText(translated("The device cannot report these colours, and the ones "
                                         "chosen here are not yet written to it."));
        break;
    case Origin::written:
        originLabel_->setText(translated("The device cannot report these colours: shown are the "
                                         "ones this tool last wrote to it."));
        break;
    case Origin::unknown:
        originLabel_->setText(translated("The device cannot report these colours, and this tool "
                                         "has not written any to it: they are not known."));
        break;
    }
}

void SystemRgbView::setNoDevice(bool noDevice) {
    writeAll_->setEnabled(!noDevice);
}

} // namespace pttkeys
