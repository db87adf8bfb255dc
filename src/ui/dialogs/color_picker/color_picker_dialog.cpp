// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/color_picker/color_picker_dialog.h"

#include "controller/translate.h"
#include "ui/blocks/language_follower.h"
#include "ui/blocks/panel_blocks.h"
#include "ui/blocks/typed_text.h"
#include "ui/dialogs/color_picker/hue_bar_painter.h"
#include "ui/dialogs/color_picker/sat_bri_painter.h"
#include "ui/widgets/color_swatch.h"
#include "ui/widgets/color_swatch_button.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

namespace pttkeys {

namespace {
// The dialog is laid out for one fixed width, so the square gets the width
// the bar leaves: 480 - 2 x 20 - 12 - 28 = 400.
constexpr int kDialogWidth = 480;
constexpr int kMargin = 20;
constexpr int kPickerHeight = 220;
constexpr int kPickerGap = 12;
constexpr int kHueBarWidth = 28;
constexpr int kPresetSize = 26;
constexpr int kPresetGap = 5;

// A typed channel: a decimal integer, 0 for anything else (the empty text
// included), kept to 0..255.
int channelOf(const QString& text) {
    bool ok = false;
    // Parsing as long long lets a number too big for an int still clamp: 9999999999 gives 255 and
    // -5 gives 0. One too long even for long long fails to parse and gives 0.
    const long long number = text.trimmed().toLongLong(&ok);
    return ok ? static_cast<int>(std::clamp(number, 0LL, 255LL)) : 0;
}

QString readoutText(const HsvColor& hsv) {
    const QColor rgb = hsv.toRgb();
    // The first call fills the three colour markers together; each later arg() then takes the
    // lowest marker left, so hue, saturation and value must follow in this order. redraw() cuts
    // the colour code off the front of this text, so it has to stay first.
    return QStringLiteral("#%1%2%3  H:%4° S:%5% V:%6%")
        .arg(hexString(rgb.red()), hexString(rgb.green()), hexString(rgb.blue()))
        .arg(std::lround(hsv.hue))
        .arg(std::lround(hsv.saturation * 100.0))
        .arg(std::lround(hsv.value * 100.0));
}
} // namespace

// hsv_ is the one colour the dialog holds, and the controls are views of it. A pick changes hsv_
// first and then calls syncRgb() for the fields and redraw() for the rest.
ColorPickerDialog::ColorPickerDialog(const QColor& start, QWidget* parent)
    : QDialog(parent), hsv_(HsvColor::fromRgb(start)) {
    setObjectName(QStringLiteral("colorPickerDialog"));
    setModal(true);
    setFixedWidth(kDialogWidth);

    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("colorPickerTitle"));
    title_->setProperty("role", "sectionTitle");

    auto* divider = new QFrame(this);
    divider->setProperty("role", "divider");
    divider->setFrameShape(QFrame::HLine);

    auto* cancel = new QPushButton(this);
    cancel->setObjectName(QStringLiteral("colorPickerCancel"));
    cancel->setProperty("role", "dialogCancel");
    // Buttons in a dialog are auto-default unless told otherwise; without this, Cancel would take
    // over the default from Confirm when it gets the focus.
    cancel->setAutoDefault(false);
    auto* confirmButton = new QPushButton(this);
    confirmButton->setObjectName(QStringLiteral("colorPickerConfirm"));
    confirmButton->setProperty("role", "primary");
    confirmButton->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(confirmButton, &QPushButton::clicked, this, &ColorPickerDialog::confirm);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(confirmButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(14);
    layout->addWidget(title_);
    // The build methods also set square_, hueBar_, preview_, rgbFields_ and readout_, which the
    // language callback and the first redraw below rely on.
    layout->addWidget(buildPickerRow());
    layout->addWidget(buildChannelRow());
    layout->addWidget(divider);
    layout->addWidget(buildPresets());
    layout->addSpacing(4);
    layout->addLayout(buttons);

    followLanguage(this, [this, cancel, confirmButton] {
        setWindowTitle(translated("Pick Color"));
        title_->setText(translated("Pick Color"));
        cancel->setText(translated("Cancel"));
        cancel->setAccessibleName(cancel->text());
        confirmButton->setText(translated("Confirm"));
        confirmButton->setAccessibleName(confirmButton->text());
        square_->setAccessibleName(translated("Saturation and brightness"));
        hueBar_->setAccessibleName(translated("Hue"));
        preview_->setAccessibleName(translated("Preview"));
        // In the order of rgbFields_; the loop pairs the two by index.
        const char* channelNames[] = {"Red", "Green", "Blue"};
        for (std::size_t index = 0; index < rgbFields_.size(); ++index)
            rgbFields_[index]->setAccessibleName(translated(channelNames[index]));
    });

    // Until here the start colour is only in hsv_. These two calls bring it to the fields, the
    // square, the bar, the preview and the readout.
    syncRgb();
    redraw();
    // Needed once by hand, because the handler in changeEvent() acts only when the direction
    // changes later. It uses title_ and readout_, so both must exist.
    alignToReadingStart();
}

void ColorPickerDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        alignToReadingStart();
}

void ColorPickerDialog::alignToReadingStart() {
    // A label lines up by the direction of its own text, and the title and
    // readout can be Latin or Chinese in an Arabic window: pin them to the
    // side where the window's reading starts.
    const Qt::Alignment start =
        layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    // AlignAbsolute stops Qt from mirroring the side chosen above: without it, AlignRight in a
    // right-to-left window would end up on the left.
    for (QLabel* label : {title_, readout_})
        label->setAlignment(Qt::AlignAbsolute | Qt::AlignVCenter | start);
}

QWidget* ColorPickerDialog::buildPickerRow() {
    auto* row = new QWidget(this);
    // A picture of the colour space: white stays left and the bar right in
    // right-to-left languages too.
    row->setLayoutDirection(Qt::LeftToRight);
    square_ = new SatBriPainter(row);
    square_->setObjectName(QStringLiteral("colorPickerSquare"));
    square_->setFixedHeight(kPickerHeight);
    hueBar_ = new HueBarPainter(row);
    hueBar_->setObjectName(QStringLiteral("colorPickerHueBar"));
    hueBar_->setFixedSize(kHueBarWidth, kPickerHeight);
    // Picks on the square and the bar arrive as numbers; the slots store them in hsv_, and
    // redraw() hands the resulting colour back to both painters.
    connect(square_, &SatBriPainter::picked, this, &ColorPickerDialog::matrixTap);
    connect(hueBar_, &HueBarPainter::picked, this, &ColorPickerDialog::hueTap);

    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kPickerGap);
    layout->addWidget(square_, 1);
    layout->addWidget(hueBar_);
    return row;
}

QWidget* ColorPickerDialog::buildChannelRow() {
    auto* row = new QWidget(this);
    preview_ = new ColorSwatch(QSize(50, 52), 10, 0.3, row);
    preview_->setObjectName(QStringLiteral("colorPickerPreview"));

    auto* fields = new QHBoxLayout;
    fields->setSpacing(10);
    // A braced list is evaluated from left to right, and each call also adds its field to the row.
    // That order puts red, green and blue at indices 0, 1 and 2 and on screen alike.
    rgbFields_ = {_rgbInput(QStringLiteral("R"), "colorPickerRed", fields),
                  _rgbInput(QStringLiteral("G"), "colorPickerGreen", fields),
                  _rgbInput(QStringLiteral("B"), "colorPickerBlue", fields)};
    readout_ = new QLabel(row);
    readout_->setObjectName(QStringLiteral("colorPickerReadout"));
    readout_->setProperty("role", "readout");
    readout_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    column->addLayout(fields);
    column->addWidget(readout_);

    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    layout->addWidget(preview_, 0, Qt::AlignTop);
    layout->addLayout(column, 1);
    return row;
}

QLineEdit* ColorPickerDialog::_rgbInput(const QString& letter, const char* objectName,
                                        QHBoxLayout* row) {
    // The channel letters are the same in every language, so they are not
    // looked up; the spoken name ("Red") is, with the dialog's other texts.
    auto* label = new QLabel(letter, this);
    label->setProperty("role", "channelLetter");
    auto* field = new QLineEdit(this);
    field->setObjectName(QString::fromLatin1(objectName));
    // Only a hint for on-screen keyboards: letters can still be typed or pasted, and channelOf()
    // reads such text as 0.
    field->setInputMethodHints(Qt::ImhDigitsOnly);
    field->setMinimumWidth(60);
    label->setBuddy(field);
    // Listening to TypedText rather than to the field keeps syncRgb() from calling back into
    // onRgbChanged(). Otherwise, going from black to white, writing 255 into red would at once be
    // read as the colour 255, 0, 0 while the other two fields still said 0.
    connect(new TypedText(field), &TypedText::edited, this, &ColorPickerDialog::onRgbChanged);
    row->addWidget(label);
    row->addWidget(field, 1);
    return field;
}

QWidget* ColorPickerDialog::buildPresets() {
    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("colorPickerPresets"));
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(kPresetGap);
    // Eight to a line: the sixteen fill two even lines, bright colours above,
    // the rest with black and the greys below.
    constexpr int perLine = 8;
    int index = 0;
    for (const QColor& color : presets()) {
        auto* swatch = new ColorSwatchButton(color, QSize(kPresetSize, kPresetSize), 6, area);
        swatch->setObjectName(QStringLiteral("colorPickerPreset%1").arg(index));
        // The colour is captured by value, since the loop variable is gone by the time of a click.
        connect(swatch, &QAbstractButton::clicked, this, [this, color] { preset(color); });
        grid->addWidget(swatch, index / perLine, index % perLine);
        ++index;
    }
    // The empty ninth column takes the spare width, so the swatches keep their gaps and stay
    // together at the reading start.
    grid->setColumnStretch(perLine, 1);
    return area;
}

// Built on first use and kept until the program ends, so the returned reference stays valid.
const std::array<QColor, 16>& ColorPickerDialog::presets() {
    static const std::array<QColor, 16> colors{
        QColor(0xFFFFFFu), QColor(0xEF4444u), QColor(0xF97316u), QColor(0xEAB308u),
        QColor(0x22C55Eu), QColor(0x10B981u), QColor(0x06B6D4u), QColor(0x3B82F6u),
        QColor(0x6366F1u), QColor(0x8B5CF6u), QColor(0xA855F7u), QColor(0xEC4899u),
        QColor(0x000000u), QColor(0x374151u), QColor(0x6B7280u), QColor(0xD1D5DBu)};
    return colors;
}

// Only two parts of hsv_ change. The hue is kept even at black or grey, where it could not be
// recovered from RGB, so dragging back out of a corner returns to the same hue.
void ColorPickerDialog::matrixTap(double saturation, double value) {
    hsv_.saturation = std::clamp(saturation, 0.0, 1.0);
    hsv_.value = std::clamp(value, 0.0, 1.0);
    syncRgb();
    redraw();
}

void ColorPickerDialog::hueTap(double hue) {
    // The upper end is kept as 360 and not wrapped to 0, so a pick at that end of the bar stays
    // there.
    hsv_.hue = std::clamp(hue, 0.0, 360.0);
    syncRgb();
    redraw();
}

void ColorPickerDialog::preset(const QColor& color) {
    // Replaces all three parts, hue included, unlike a pick on the square or the bar.
    hsv_ = HsvColor::fromRgb(color);
    syncRgb();
    redraw();
}

void ColorPickerDialog::onRgbChanged() {
    // The fields keep what was typed (a 300 stays 300); only the colour
    // uses the clamped bytes.
    hsv_ =
        HsvColor::fromRgb(QColor(channelOf(rgbFields_[0]->text()), channelOf(rgbFields_[1]->text()),
                                 channelOf(rgbFields_[2]->text())));
    // No syncRgb() here: it would overwrite the field under the cursor, turning a typed 300 into
    // 255 and a cleared field into 0 before the next digit.
    redraw();
}

void ColorPickerDialog::syncRgb() {
    const QColor rgb = hsv_.toRgb();
    const int channels[] = {rgb.red(), rgb.green(), rgb.blue()};
    // showText() goes through each field's TypedText, so these writes are not reported as edits.
    for (std::size_t index = 0; index < rgbFields_.size(); ++index)
        showText(rgbFields_[index], QString::number(channels[index]));
}

void ColorPickerDialog::redraw() {
    const QColor rgb = hsv_.toRgb();
    // The square gets hsv_ itself rather than the RGB made from it, which would lose the hue of a
    // grey and the saturation of black.
    square_->setColor(hsv_);
    hueBar_->setHue(hsv_.hue, rgb);
    preview_->setColor(rgb);
    // The first seven characters are the # and the three two-digit channels, so the preview is
    // described by its colour code without the H, S and V figures.
    preview_->setAccessibleDescription(readoutText(hsv_).left(7));
    readout_->setText(readoutText(hsv_));
}

// The colour goes out before accept(), so whoever waits for the dialog to finish already has it.
// Cancel goes straight to reject() and emits no colour.
void ColorPickerDialog::confirm() {
    emit colorPicked(previewColor());
    accept();
}

namespace {
// A static inside a function is created at the first call, so setting a source does not depend on
// the order in which globals are initialised.
ColorPickerDialog::AnswerSource& storedAnswerSource() {
    static ColorPickerDialog::AnswerSource source;
    return source;
}
} // namespace

void ColorPickerDialog::setAnswerSource(AnswerSource source) {
    // Replaces the source for every later showColorPicker() call; an empty function brings the
    // real dialog back.
    storedAnswerSource() = std::move(source);
}

const ColorPickerDialog::AnswerSource& ColorPickerDialog::answerSource() {
    return storedAnswerSource();
}

// With an answer source set, `onPicked` runs before this returns and the result is null. Otherwise
// the dialog is returned while still open and `onPicked` runs later, on Confirm, so callers must
// cope with both.
ColorPickerDialog* showColorPicker(QWidget* parent, const QColor& start,
                                   std::function<void(const QColor&)> onPicked) {
    if (const auto& source = ColorPickerDialog::answerSource()) {
        // An answer without a colour stands for a cancelled dialog: `onPicked` is not called, just
        // as on Cancel.
        if (const std::optional<QColor> answer = source(start); answer && onPicked) {
            // Whatever a test answers, the caller gets what the dialog could
            // have given: an opaque colour.
            onPicked(QColor(answer->red(), answer->green(), answer->blue()));
        }
        return nullptr;
    }
    auto* dialog = new ColorPickerDialog(start, parent);
    // The dialog frees itself when closed, so the returned pointer is good only while it is open.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The callback moves into the connection and lives as long as the dialog. An empty one is
    // allowed and is checked before the call.
    QObject::connect(dialog, &ColorPickerDialog::colorPicked, dialog,
                     [callback = std::move(onPicked)](const QColor& color) {
                         if (callback)
                             callback(color);
                     });
    dialog->open();
    return dialog;
}

} // namespace pttkeys
