// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroTask>
#include <QWidget>

class QScrollArea;
class QStackedWidget;

namespace pttkeys {

class HeaderBar;
class SimulatedButton;
class HomeController;
class NoDeviceView;
class FontWarmup;
class ScreenCapture;
class TabbedBody;

// The application's only screen: the header bar over either the legacy
// layout (product types 1 and 5) or the tabbed multi-button layout (type 6).
// Every part refreshes itself in place when the controller signals an
// update; nothing is rebuilt, so focus, cursors and scroll positions stay.
// Toasts float over this widget.
//
// Each layout is built the first time it is shown, and within the tabbed
// layout each tab's panel: a window that opens on a current device never
// builds the older devices' screen with its hundreds of keys, nor the
// no-device screen with its long wrapped text.
class HomeView : public QWidget {
    Q_OBJECT
public:
    // `capture` serves the macro editor's "Capture" button; not owned.
    HomeView(HomeController& controller, ScreenCapture& capture, QWidget* parent = nullptr);
    ~HomeView() override;

    // Panels and the legacy screen grow no wider than this and stand in the
    // middle of a wider window.
    static constexpr int kMaxContentWidth = 1200;

    void refresh();
    bool showsTabbedLayout() const;
    bool showsLegacyLayout() const;
    // The program's start: until the first scan has said which device is
    // attached (or that none is), the body stays empty instead of showing
    // the legacy layout for the half second the scan takes. A product
    // chosen from the menu meanwhile is shown at once.
    void awaitFirstScan();
    // Under --demo the badges say the device is the emulator.
    void setDemo(bool demo);
    // The demo's emulated button, which the key tester can press; not owned.
    void setSimulatedButton(SimulatedButton* simulated);
    TabbedBody* tabbedBody() const { return tabbed_; }
    // Shown in place of either layout once a scan has found no device,
    // unless the person chose a product from the menu to look at.
    bool showsNoDeviceState() const;
    // The legacy screen; null until the legacy layout has been shown.
    QWidget* legacyBody() const { return legacy_; }
    // The no-device screen; null until a scan has found nothing.
    NoDeviceView* noDeviceView() const { return noDevice_; }
    // Loads the panels' fonts after the first frame.
    FontWarmup* fontWarmup() const { return fontWarmup_; }

protected:
    void changeEvent(QEvent* event) override;
    // With unsaved edits, asks first: save them all, drop them, or stay.
    // Remembers where the window stood for the next start.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followLanguageDirection();
    void tryTheDemo();
    void fitFirstSize();
    QCoro::Task<void> saveAllAndClose();
    void buildLegacyBody();
    NoDeviceView* builtNoDeviceView();

    HomeController& controller_;
    HeaderBar* header_;
    QStackedWidget* body_;
    QScrollArea* legacyScroll_ = nullptr;
    QWidget* legacy_ = nullptr;
    TabbedBody* tabbed_;
    NoDeviceView* noDevice_;
    FontWarmup* fontWarmup_;
    QWidget* starting_ = nullptr;
    int shownProductType_ = -1;
    bool closingAfterSave_ = false;
    bool demo_ = false;
    bool awaitingFirstScan_ = false;
    int typeBeforeFirstScan_ = -1;
    // The last scan found nothing, and no product was chosen since.
    bool scanFoundNothing_ = false;
    bool productChosen_ = false;
};

} // namespace pttkeys
