// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <vector>

class QActionGroup;
class QLabel;
class QMenu;
class QToolButton;
class QAction;

namespace pttkeys {

class HomeController;
class ProfileMenu;
class SimulatedButton;

// The red bar on top of the window: the product menu, the title and the
// action buttons. Which actions show depends on the product type; the
// device actions are dimmed and inert while no device is present.
class HeaderBar : public QWidget {
    Q_OBJECT
public:
    explicit HeaderBar(HomeController& controller, QWidget* parent = nullptr);

    void refresh();
    // The demo's button, offered by the key tester; null without one.
    void setSimulatedButton(SimulatedButton* simulated);
    // The window shows its empty state (nothing attached): the bar names the
    // program instead of a product and shows only what works without one.
    void setEmptyState(bool empty);
    // Scans again and tells the outcome: "No device found", or what was found.
    void rescan();

signals:
    // A product was chosen from the menu: the person wants that layout,
    // device or not.
    void productChosen();

protected:
    void changeEvent(QEvent* event) override;

private:
    enum class Shown { always, multiButton, legacy };
    struct Action {
        const char* labelKey;
        const char* objectName;
        const char* iconName;
        Shown shown;
        bool needsDevice;
        QToolButton* button = nullptr;
    };

    void buildProductMenu();
    // "Interface language": English, Chinese, Arabic.
    void buildLanguageMenu();
    void showPermissionHelp();
    void showDeviceLog();
    void showAbout();
    void showKeyTester();
    void addAction(const char* labelKey, const char* objectName, const char* iconName, Shown shown,
                   bool needsDevice, void (HeaderBar::*handler)());
    void retranslate();

    void chooseProduct(int type);
    void saveAll();
    void factoryReset();
    void readFromDevice();
    void saveToDevice();
    void clearSelection();
    void switchLanguage();

    HomeController& controller_;
    QToolButton* menuButton_;
    QMenu* productMenu_;
    QActionGroup* productGroup_;
    QMenu* languageMenu_ = nullptr;
    // The help entries after the products: "Test the button…", "Why can't
    // I connect?", "Device log", "About".
    QAction* testerEntry_ = nullptr;
    QAction* permissionEntry_ = nullptr;
    QAction* deviceLogEntry_ = nullptr;
    QAction* aboutEntry_ = nullptr;
    // Export, import and snapshot entries, between the products and help.
    ProfileMenu* profileMenu_ = nullptr;
    QWidget* deviceLog_ = nullptr;
    QLabel* title_;
    bool emptyState_ = false;
    std::vector<Action> actions_;
    SimulatedButton* simulated_ = nullptr;
};

} // namespace pttkeys
