// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QList>
#include <QObject>
#include <QString>

class QWidget;

namespace pttkeys {

// Loads the fonts the panels draw with while the window is idle after its
// first frame, one font a turn of the event loop.
//
// The first text drawn in a font of a new size or weight makes the font
// system find the file, read its tables and build the font's metrics and
// fall-back list: several milliseconds a font, and a tab not shown before
// needs a few such fonts. Loaded beforehand, at a moment nobody waits for,
// a tab comes up in one frame when it is chosen. Each turn is short, so a
// click or a device reply in between is not held up.
class FontWarmup : public QObject {
    Q_OBJECT
public:
    // Starts once `window` has painted its first frame; owned by `window`.
    explicit FontWarmup(QWidget* window);

    bool isDone() const { return pending_.isEmpty(); }

    // The fonts loaded: the theme's font at the sizes and weights the style
    // sheets use.
    static QList<QFont> panelFonts();

signals:
    void done();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadNext();

    QWidget* window_;
    QList<QFont> pending_;
};

} // namespace pttkeys
