// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/macro/macro_editor_panel.h"

#include "controller/device_link.h"
#include "controller/features/key_mode_config.h"
#include "controller/features/macro_config.h"
#include "controller/home_controller.h"
#include "ui/blocks/refresh_when_shown.h"
#include "ui/blocks/save_feedback.h"
#include "ui/panels/macro/macro_editor_view.h"

#include <QVBoxLayout>

namespace pttkeys {

// Joins the macro view to the macro feature and keeps no step data of its own. Edits, additions
// and removals go from the view's signals straight to the feature, and reported changes come back
// through the refresh methods, which copy the steps, work mode and device state into the view.
// Save is the one request handled here, because its outcome has to be reported. The constructor
// wires both directions first and then runs each refresh once.
MacroEditorPanel::MacroEditorPanel(HomeController& controller, ScreenCapture& capture,
                                   QWidget* parent)
    : QWidget(parent), controller_(controller), macros_(controller.macroConfig()),
      view_(new MacroEditorView(this)) {
    setObjectName(QStringLiteral("macroEditorPanel"));
    // Set before the first refreshSteps, so that rows built there already find the capture in
    // their shared context.
    view_->setScreenCapture(&capture);

    connect(view_, &MacroEditorView::pressEntryEdited, &macros_, &MacroConfig::editPressMacroEntry);
    connect(view_, &MacroEditorView::releaseEntryEdited, &macros_,
            &MacroConfig::editReleaseMacroEntry);
    connect(view_, &MacroEditorView::addPressRequested, &macros_, &MacroConfig::addPressMacroEntry);
    connect(view_, &MacroEditorView::addReleaseRequested, &macros_,
            &MacroConfig::addReleaseMacroEntry);
    connect(view_, &MacroEditorView::removePressRequested, &macros_,
            &MacroConfig::removePressMacroEntry);
    connect(view_, &MacroEditorView::removeReleaseRequested, &macros_,
            &MacroConfig::removeReleaseMacroEntry);
    connect(view_, &MacroEditorView::saveRequested, this, &MacroEditorPanel::save);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);

    // Each source refreshes only what it owns, so a mode read does not
    // rebuild the rows someone is typing in.
    auto* stepsRefresher = new RefreshWhenShown(this, [this] { refreshSteps(); });
    connect(&macros_, &Feature::changed, stepsRefresher, &RefreshWhenShown::request);
    auto* modeRefresher = new RefreshWhenShown(this, [this] { refreshMode(); });
    connect(&controller_.keyModeConfig(), &Feature::changed, modeRefresher,
            &RefreshWhenShown::request);
    // Several signals feed this one refresher, since what may be edited or saved depends on both
    // the controller and the macro feature.
    auto* deviceRefresher = new RefreshWhenShown(this, [this] { refreshDevice(); });
    connect(&controller_, &HomeController::updated, deviceRefresher, &RefreshWhenShown::request);
    connect(&macros_, &MacroConfig::readingChanged, deviceRefresher, &RefreshWhenShown::request);
    connect(&macros_, &Feature::changed, deviceRefresher, &RefreshWhenShown::request);
    // The signals above only tell of later changes; without these calls the view would not show
    // the state that already exists.
    refreshSteps();
    refreshMode();
    refreshDevice();
}

void MacroEditorPanel::refreshSteps() {
    view_->setPressEntries(macros_.pressMacroEntries());
    view_->setReleaseEntries(macros_.releaseMacroEntries());
}

void MacroEditorPanel::refreshMode() {
    // An unchanged mode is skipped because setKeyMode lays out the cards again even for an equal
    // value.
    if (view_->keyMode() != controller_.keyModeConfig().keyMode())
        view_->setKeyMode(controller_.keyModeConfig().keyMode());
}

void MacroEditorPanel::refreshDevice() {
    view_->setNoDevice(controller_.noDevice());
    // The lists must be this button's, read from it, before they can be
    // changed or saved.
    view_->setEditable(macros_.canEdit(controller_.currentButton()));
}

void MacroEditorPanel::save() {
    // Asked again at the moment of the request: with no device nothing is started, so no outcome
    // is reported either.
    if (controller_.noDevice())
        return;
    startDetached(reportSave(controller_, macros_.saveMacroData()));
}

} // namespace pttkeys
