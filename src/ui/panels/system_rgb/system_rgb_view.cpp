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
struct RowSpec {
    const char* labelKey;
    const char* name;
};
const RowSpec kRows[SystemRgbView::kLightCount] = {
    {"Bluetooth Connected", "btRgb"},
    {"USB Connected", "usbRgb"},
    {"Charging", "chargingRgb"},
    {"Fully Charged", "fullChargeRgb"},
};
} // namespace

SystemRgbView::SystemRgbView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("systemRgbView"));

    auto* content = new QVBoxLayout;
    content->setSpacing(4);
    content->addWidget(buildSection(QStringLiteral("led-on"), "System Status RGB"));
    auto* note = new QLabel;
    note->setObjectName(QStringLiteral("systemRgbNote"));
    note->setProperty("role", "lightingNote");
    note->setWordWrap(true);
    followLanguage(note, [note] {
        note->setText(translated("The device does not report these colours; they show the "
                                 "choices made since the tool started."));
    });
    content->addWidget(note);
    content->addSpacing(6);

    for (int index = 0; index < kLightCount; ++index) {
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

    setColors(protocol::SystemRgbConfig{});
    setNoDevice(true);
}

void SystemRgbView::setColors(const protocol::SystemRgbConfig& colors) {
    setColor(Bluetooth, colors.btRgb);
    setColor(Usb, colors.usbRgb);
    setColor(Charging, colors.chargingRgb);
    setColor(FullCharge, colors.fullChargeRgb);
}

void SystemRgbView::setColor(Light light, std::uint32_t rgb) {
    rows_.at(static_cast<std::size_t>(light))->setRgb(rgb);
}

std::uint32_t SystemRgbView::color(Light light) const {
    return rows_.at(static_cast<std::size_t>(light))->rgb();
}

void SystemRgbView::setNoDevice(bool noDevice) {
    writeAll_->setEnabled(!noDevice);
}

} // namespace pttkeys
