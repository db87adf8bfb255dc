#pragma once

#include <QWidget>

class QStackedWidget;

namespace pttkeys {

class HeaderBar;
class HomeController;
class ScreenCapture;
class TabbedBody;

// The application's only screen: the header bar over either the legacy
// layout (product types 1 and 5) or the tabbed multi-button layout (type 6).
// Every part refreshes itself in place when the controller signals an
// update; nothing is rebuilt, so focus, cursors and scroll positions stay.
// Toasts float over this widget.
class HomeView : public QWidget {
    Q_OBJECT
public:
    // `capture` serves the macro editor's "Capture" button; not owned.
    HomeView(HomeController& controller, ScreenCapture& capture, QWidget* parent = nullptr);
    ~HomeView() override;

    void refresh();
    bool showsTabbedLayout() const;
    TabbedBody* tabbedBody() const { return tabbed_; }
    QWidget* legacyBody() const { return legacy_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void followLanguageDirection();

    HomeController& controller_;
    HeaderBar* header_;
    QStackedWidget* body_;
    QWidget* legacy_;
    TabbedBody* tabbed_;
    int shownProductType_ = -1;
};

} // namespace pttkeys
