// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace pttkeys {

// Holds back a part of a panel that the panel's first frame can do without:
// the part is made with the panel but shown only once the panel has painted
// its first frame, so the panel appears sooner and the part follows a
// moment later.
//
// Until then this widget keeps the part's place, of the size the part asks
// for at the width it is given, so nothing around it moves when the part
// appears. The part is hidden meanwhile, from assistive technology too; it
// is not painted, and its lists, charts and scroll bars are not laid out.
class ShownAfterFirstFrame : public QWidget {
    Q_OBJECT
public:
    // Takes `content` as its only child; `panel` is the widget whose first
    // painted frame comes before it.
    ShownAfterFirstFrame(QWidget* content, QWidget* panel, QWidget* parent = nullptr);

    bool isHeldBack() const { return heldBack_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void releaseAfterThisFrame();
    void release();

    QWidget* content_;
    QWidget* panel_;
    bool heldBack_ = true;
    bool watching_ = false;
    bool queued_ = false;
};

} // namespace pttkeys
