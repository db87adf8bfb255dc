// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/theme/font_warmup.h"

#include "controller/translate.h"
#include "ui/theme/my_fonts.h"

#include <QEvent>
#include <QFontMetrics>
#include <QTimer>
#include <QWidget>

namespace pttkeys {

namespace {
// The point sizes the style sheets give texts, and the application's own.
constexpr qreal kTextSizes[] = {8, 9, 10, 11, 12, 13};
} // namespace

FontWarmup::FontWarmup(QWidget* window) : QObject(window), window_(window) {
    pending_ = panelFonts();
    window_->installEventFilter(this);
}

QList<QFont> FontWarmup::panelFonts() {
    // The italic of the loop notes and the fixed-width font of hex and
    // colour texts are left to the panels that show them: each is a font
    // file of its own, and costs more resident memory than all of these.
    QList<QFont> fonts;
    for (const qreal size : kTextSizes) {
        for (const QFont::Weight weight : {QFont::Normal, QFont::Bold})
            fonts.append(MyFonts::font(size, weight));
    }
    return fonts;
}

bool FontWarmup::eventFilter(QObject* watched, QEvent* event) {
    // The frame is painted and handed to the screen in this turn; the
    // loading starts in the next one.
    if (watched == window_ && event->type() == QEvent::Paint) {
        window_->removeEventFilter(this);
        QTimer::singleShot(0, this, &FontWarmup::loadNext);
    }
    return QObject::eventFilter(watched, event);
}

void FontWarmup::loadNext() {
    if (pending_.isEmpty())
        return;
    // A font is loaded per writing system: the Latin letters and digits of
    // every window, and the current language's own script through one of its
    // texts.
    static const QString latin = QStringLiteral("Ag 09");
    const QFontMetrics metrics(pending_.takeFirst());
    metrics.boundingRect(latin + translated("Save current settings to device"));
    if (pending_.isEmpty()) {
        emit done();
        return;
    }
    QTimer::singleShot(0, this, &FontWarmup::loadNext);
}

} // namespace pttkeys
