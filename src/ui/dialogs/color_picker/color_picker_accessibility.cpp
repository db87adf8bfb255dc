// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/color_picker/color_picker_accessibility.h"

#include "controller/translate.h"
#include "ui/dialogs/color_picker/hue_bar_painter.h"
#include "ui/dialogs/color_picker/sat_bri_painter.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <array>
#include <cmath>

namespace pttkeys {

namespace {

QString percentText(double amount) {
    return QStringLiteral("%1%").arg(std::lround(amount * 100.0));
}

// The hue bar: a vertical slider in degrees.
class HueBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit HueBarAccessible(HueBarPainter* bar) : QAccessibleWidget(bar, QAccessible::Slider) {}

    // The cast matters because the class has two bases: the value interface sits at another
    // address than the object's start, and a plain `this` turned into void* would be read as the
    // wrong type.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override {
        // Spoken in whole degrees, while currentValue() keeps the fraction: a hue of 359.6 is read
        // as 360°.
        if (kind == QAccessible::Value)
            return QStringLiteral("%1°").arg(std::lround(bar()->hue()));
        return QAccessibleWidget::text(kind);
    }
    QVariant currentValue() const override { return bar()->hue(); }
    void setCurrentValue(const QVariant& value) override { bar()->requestHue(value.toDouble()); }
    QVariant maximumValue() const override { return 360.0; }
    QVariant minimumValue() const override { return 0.0; }
    QVariant minimumStepSize() const override { return 1.0; }

private:
    // The static cast holds because the constructor takes nothing but a HueBarPainter.
    HueBarPainter* bar() const { return static_cast<HueBarPainter*>(widget()); }
};

// One axis of the square, as a slider of its own in percent. It has no
// object: it is a part of the square's widget, drawn over the whole square.
class SatBriPartAccessible : public QAccessibleInterface, public QAccessibleValueInterface {
public:
    enum class Axis { saturation, value };
    SatBriPartAccessible(SatBriPainter* square, Axis axis) : square_(square), axis_(axis) {}

    // Turns false once the square is deleted, which tells Qt not to use a part that a client may
    // still hold.
    bool isValid() const override { return !square_.isNull(); }
    // With no object behind it, a part cannot be found through the factory; it has to be
    // registered by hand and reached by its id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return square_ ? square_->window()->windowHandle() : nullptr;
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation) const override {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // Asks Qt for the square's own interface, so the parent is the same SatBriAccessible that
    // lists this part. With the square gone the pointer is null and so is the parent.
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(square_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return translated(axis_ == Axis::saturation ? "Saturation" : "Brightness");
        if (kind == QAccessible::Value)
            return percentText(amount());
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        return square_ ? QRect(square_->mapToGlobal(QPoint(0, 0)), square_->size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Slider; }
    // The keyboard focus belongs to the square as a whole, so both axes report themselves focused
    // together.
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.focused = square_ && square_->hasFocus();
        state.invisible = !square_ || !square_->isVisible();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return nullptr;
    }

    // Kept to a tenth of a percent, finer than the spoken text: 0.4567 becomes 457 after scaling
    // and rounding, and is returned as 45.7.
    QVariant currentValue() const override { return std::round(amount() * 1000.0) / 10.0; }
    // Takes percent and passes on a fraction, so 40 asks the square for 0.4. The other axis is
    // left out of the request.
    void setCurrentValue(const QVariant& percent) override {
        if (!square_)
            return;
        const double amount = percent.toDouble() / 100.0;
        if (axis_ == Axis::saturation)
            square_->requestSaturation(amount);
        else
            square_->requestValue(amount);
    }
    QVariant maximumValue() const override { return 100.0; }
    QVariant minimumValue() const override { return 0.0; }
    QVariant minimumStepSize() const override { return 1.0; }

private:
    double amount() const {
        if (!square_)
            return 0.0;
        return axis_ == Axis::saturation ? square_->color().saturation : square_->color().value;
    }

    // A guarded pointer, since the square can be deleted while a part is still registered; it then
    // reads as null, and the methods above fall back to 0, an empty rectangle or no window.
    QPointer<SatBriPainter> square_;
    Axis axis_;
};

// The square: a group whose spoken value names both axes, with the two axis
// sliders as its parts.
class SatBriAccessible : public QAccessibleWidget {
public:
    explicit SatBriAccessible(SatBriPainter* square)
        : QAccessibleWidget(square, QAccessible::Grouping) {
        using Axis = SatBriPartAccessible::Axis;
        // Registering hands the part to Qt's cache, which owns it from here on. The id kept in
        // parts_ is the handle for finding and deleting it.
        parts_[0] = QAccessible::registerAccessibleInterface(
            new SatBriPartAccessible(square, Axis::saturation));
        parts_[1] =
            QAccessible::registerAccessibleInterface(new SatBriPartAccessible(square, Axis::value));
    }
    // Without this the parts would stay in Qt's cache after their group is gone, since they have
    // no object whose deletion would clear them.
    ~SatBriAccessible() override {
        for (const QAccessible::Id id : parts_)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return static_cast<int>(parts_.size()); }
    QAccessibleInterface* child(int index) const override {
        // The range is checked while the index is still signed; -1 cast to size_t would become a
        // huge index.
        if (index < 0 || index >= childCount())
            return nullptr;
        return QAccessible::accessibleInterface(parts_[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* part) const override {
        for (int index = 0; index < childCount(); ++index) {
            // Comparing pointers works because the cache returns the same interface for an id each
            // time. Saturation is child 0 and brightness child 1.
            if (child(index) == part)
                return index;
        }
        return -1;
    }
    // Both parts cover the same rectangle, so a point cannot tell one from the other and none is
    // returned.
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return saturationValueText(static_cast<SatBriPainter*>(widget())->color());
        return QAccessibleWidget::text(kind);
    }

private:
    std::array<QAccessible::Id, 2> parts_{};
};

// Looks at the object's type and ignores the class name. Null for any other object lets Qt go on
// to its other factories.
QAccessibleInterface* colorPickerFactory(const QString&, QObject* object) {
    if (auto* square = qobject_cast<SatBriPainter*>(object))
        return new SatBriAccessible(square);
    if (auto* bar = qobject_cast<HueBarPainter*>(object))
        return new HueBarAccessible(bar);
    return nullptr;
}

} // namespace

void installColorPickerAccessibility() {
    // A static local is initialised once, so the first call installs the factory and later calls
    // skip the lambda.
    static const bool installed = [] {
        QAccessible::installFactory(colorPickerFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

QString saturationValueText(const HsvColor& color) {
    // One arg() call fills the four markers in a single pass, so a percent sign inside an inserted
    // text cannot be taken for a marker.
    return QStringLiteral("%1 %2, %3 %4")
        .arg(translated("Saturation"), percentText(color.saturation), translated("Brightness"),
             percentText(color.value));
}

} // namespace pttkeys
