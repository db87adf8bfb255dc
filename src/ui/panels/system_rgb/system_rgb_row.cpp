// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/system_rgb/system_rgb_row.h"

#include "controller/translate.h"
#include "protocol/key_lighting.h"
#include "protocol/system_rgb_config.h"
#include "ui/blocks/language_follower.h"
#include "ui/blocks/panel_blocks.h"
#include "ui/dialogs/color_picker/color_picker_dialog.h"
#include "ui/theme/my_styles.h"
#include "ui/widgets/glowing_swatch_button.h"
#include "ui/widgets/icon_font.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>

namespace pttkeys {

namespace {
// Shows one status colour as a swatch, a name and a hex text, and lets the person change or upload
// it. The colour is held as one packed number; setRgb() is the single place that stores it and
// refreshes swatch and text from it. A picked colour is converted to bytes, packed, passed through
// setRgb() and then announced with rgbChosen. The upload button only raises a signal, leaving the
// sending to the owner.
QColor toColor(std::uint32_t rgb) {
    const auto bytes = protocol::SystemRgbConfig::toBytes(rgb);
    return QColor(bytes[0], bytes[1], bytes[2]);
}

// Built from the same bytes as the swatch colour, so 0x102030 reads #102030.
QString rgbText(std::uint32_t rgb) {
    const auto bytes = protocol::SystemRgbConfig::toBytes(rgb);
    return QStringLiteral("#") + hexString(bytes[0]) + hexString(bytes[1]) + hexString(bytes[2]);
}
} // namespace

// Only the pointer `labelKey` is kept and it is read at each language change, so the string must
// outlive the row.
SystemRgbRow::SystemRgbRow(const char* labelKey, const QString& name, QWidget* parent)
    : QFrame(parent), labelKey_(labelKey), swatch_(new GlowingSwatchButton(QSize(34, 34), 8, 0.3)),
      label_(new QLabel), colorText_(new QLabel), upload_(new QToolButton) {
    setProperty("role", "lightingRow");
    setObjectName(name + QStringLiteral("Row"));
    swatch_->setObjectName(name + QStringLiteral("Swatch"));
    label_->setObjectName(name + QStringLiteral("Label"));
    label_->setBuddy(swatch_);
    colorText_->setObjectName(name + QStringLiteral("Text"));
    colorText_->setProperty("role", "colorText");
    colorText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Fixed-width digits keep the texts of the rows aligned.
    colorText_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    upload_->setObjectName(name + QStringLiteral("Upload"));
    upload_->setProperty("role", "rowUpload");
    upload_->setIcon(Icons::icon(QStringLiteral("upload"), MyStyles::accent()));
    upload_->setIconSize(QSize(18, 18));
    upload_->setCursor(Qt::PointingHandCursor);
    upload_->setFocusPolicy(Qt::StrongFocus);

    connect(swatch_, &QAbstractButton::clicked, this, &SystemRgbRow::pickColor);
    // The signal carries no colour; the receiver has to know which row it belongs to.
    connect(upload_, &QToolButton::clicked, this, &SystemRgbRow::uploadRequested);

    // The children were created without a parent. Adding them to this layout makes the row their
    // parent, which then deletes them.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 8);
    layout->setSpacing(14);
    layout->addWidget(swatch_);
    layout->addWidget(label_, 1);
    layout->addWidget(colorText_);
    layout->addSpacing(6);
    layout->addWidget(upload_);

    followLanguage(this, [this] { retranslate(); });
}

void SystemRgbRow::retranslate() {
    // The translated name comes first because it is inserted into the two longer texts, and
    // setRgb() later reads it back from the label.
    const QString label = translated(labelKey_);
    label_->setText(label);
    swatch_->setAccessibleName(translated("Choose the colour for %1").arg(label));
    const QString upload = translated("Write the colour for %1 to the device").arg(label);
    upload_->setAccessibleName(upload);
    upload_->setToolTip(upload);
}

void SystemRgbRow::setRgb(std::uint32_t rgb) {
    // Drops anything above the 24 colour bits, so 0xFF102030 is stored, shown and returned by
    // rgb() as 0x102030.
    rgb_ = rgb & 0xFFFFFFu;
    swatch_->setGlowingColor(toColor(rgb_));
    colorText_->setText(rgbText(rgb_));
    swatch_->setAccessibleDescription(colorText_->text());
    // setGlowingColor names the swatch after its colour; keep its purpose.
    swatch_->setAccessibleName(translated("Choose the colour for %1").arg(label_->text()));
}

void SystemRgbRow::pickColor() {
    // Becomes null if the row is destroyed while the picker is open, and the callback then leaves
    // without touching it.
    QPointer<SystemRgbRow> self(this);
    showColorPicker(this, toColor(rgb_), [self](const QColor& picked) {
        if (!self)
            return;
        // Each component becomes a byte before packing, so bytes of 255, 128 and 0 give 0xFF8000.
        // Alpha is dropped, as the packed form has no place for it.
        const std::uint32_t rgb =
            protocol::packRgb(protocol::colourComponentToByte(picked.redF()),
                              protocol::colourComponentToByte(picked.greenF()),
                              protocol::colourComponentToByte(picked.blueF()));
        // The row shows the new colour before it emits, so a receiver that asks for rgb() already
        // gets the picked value. setRgb() emits nothing, which keeps rgbChosen for the person's
        // own picks.
        self->setRgb(rgb);
        emit self->rgbChosen(rgb);
    });
}

} // namespace pttkeys
