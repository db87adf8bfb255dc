// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/key_mode/timeline_card.h"

#include "controller/features/key_mode_config.h"
#include "controller/features/macro_config.h"
#include "controller/home_controller.h"
#include "controller/timeline/button_timeline.h"
#include "controller/timeline/shown_button_config.h"
#include "controller/timeline/timeline_text.h"
#include "controller/translate.h"
#include "ui/blocks/hidden_aware_list.h"
#include "ui/blocks/panel_blocks.h"
#include "ui/blocks/refresh_when_shown.h"
#include "ui/panels/key_mode/timeline_chart.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <limits>

namespace pttkeys {

namespace {
// What the chart assumes of the device; the timeline's computation states
// the same rules where it applies them.
constexpr char kAssumptions[] =
    "How the device plays its macros in time is not documented. The chart assumes: a step "
    "takes effect at its time and the next follows after its delay; a keyboard step holds "
    "exactly its keys until a later step changes them, and when a list ends everything is "
    "released; a loop round begins one loop interval after the last one ended; a release "
    "while the press macro plays waits for its end; in mode 3 the second press lets the "
    "round that plays finish.";
} // namespace

// The children are made in the initializer list with the card as parent, so Qt deletes them with
// it. The body lays them out, then connects the signals, and leaves nearly all texts to
// retranslate at the end, which also runs the first refresh.
TimelineCard::TimelineCard(HomeController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller), holdLabel_(new QLabel(this)),
      hold_(new QSpinBox(this)), note_(new QLabel(this)), chart_(new TimelineChart(this)),
      list_(new HiddenAwareList(this)), helpToggle_(new QToolButton(this)),
      help_(new QLabel(this)) {
    setObjectName(QStringLiteral("timelineCard"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(buildSection(QStringLiteral("chart-timeline"), "What the button sends"));

    auto* holdRow = new QHBoxLayout;
    hold_->setObjectName(QStringLiteral("timelineHoldField"));
    hold_->setRange(0, 60000);
    hold_->setSingleStep(50);
    // Set before valueChanged is connected further down, so the starting value does not run
    // refresh while the card is still being put together.
    hold_->setValue(500);
    holdLabel_->setBuddy(hold_);
    holdRow->addWidget(holdLabel_);
    holdRow->addWidget(hold_);
    holdRow->addStretch(1);
    layout->addLayout(holdRow);

    note_->setObjectName(QStringLiteral("timelineNote"));
    note_->setWordWrap(true);
    note_->setProperty("role", "loopNote");
    layout->addWidget(note_);

    auto* body = new QHBoxLayout;
    // Chart and list share the width 3 to 2 as far as their minimum widths allow. The top
    // alignment keeps the chart level with the first list row when the list is the taller one.
    body->addWidget(chart_, 3, Qt::AlignTop);
    list_->setObjectName(QStringLiteral("timelineList"));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setMinimumWidth(220);
    list_->setMaximumHeight(200);
    body->addWidget(list_, 2);
    layout->addLayout(body);

    // The assumptions are a long wrapped text: folded away until asked for,
    // so the tab's first display does not lay it out at every width it tries.
    // Screen readers get it at once, as the toggle's description.
    helpToggle_->setObjectName(QStringLiteral("timelineHelpToggle"));
    helpToggle_->setCheckable(true);
    helpToggle_->setAutoRaise(true);
    helpToggle_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    helpToggle_->setCursor(Qt::PointingHandCursor);
    layout->addWidget(helpToggle_, 0, Qt::AlignLeading);
    help_->setObjectName(QStringLiteral("timelineHelp"));
    help_->setWordWrap(true);
    help_->setProperty("role", "loopNote");
    help_->setVisible(false);
    layout->addWidget(help_);
    connect(helpToggle_, &QToolButton::toggled, this, [this](bool open) {
        help_->setVisible(open);
        showHelpArrow();
    });

    // This goes straight to refresh, not through the refresher: the number is changed by someone
    // looking at the card. The signal's value is dropped, and refresh reads it back from the
    // field.
    connect(hold_, &QSpinBox::valueChanged, this, &TimelineCard::refresh);
    auto* refresher = new RefreshWhenShown(this, [this] { refresh(); });
    for (Feature* feature : {static_cast<Feature*>(&controller_.keyModeConfig()),
                             static_cast<Feature*>(&controller_.macroConfig())}) {
        // Both signals are needed: the chart shows unsaved edits too, so it has to follow an edit
        // as well as a change of the feature itself.
        connect(feature, &Feature::changed, refresher, &RefreshWhenShown::request);
        connect(feature, &Feature::editsChanged, refresher, &RefreshWhenShown::request);
    }
    // With no configuration to show, this is what moves the note between "Reading" and "not been
    // read yet".
    connect(&controller_.macroConfig(), &MacroConfig::readingChanged, refresher,
            &RefreshWhenShown::request);
    connect(&controller_, &HomeController::updated, refresher, &RefreshWhenShown::request);
    retranslate();
}

// Sets the texts that depend on the language alone. The order counts: the toggle's accessible name
// and description are copied from texts set just before. The refresh at the end renews the texts
// that also depend on the button, list rows included.
void TimelineCard::retranslate() {
    hold_->setSuffix(QLatin1Char(' ') + translated("ms"));
    help_->setText(translated(kAssumptions));
    helpToggle_->setText(translated("How the chart is worked out"));
    helpToggle_->setAccessibleName(helpToggle_->text());
    helpToggle_->setAccessibleDescription(help_->text());
    showHelpArrow();
    refresh();
}

// Runs on a toggle, on a change of direction and on retranslation. It reads the toggle's checked
// state, so it must come after that has changed.
void TimelineCard::showHelpArrow() {
    // Points down when open, else towards the reading direction's end.
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    helpToggle_->setArrowType(helpToggle_->isChecked() ? Qt::DownArrow
                              : rightToLeft            ? Qt::LeftArrow
                                                       : Qt::RightArrow);
}

// A new direction only turns the arrow, while a new language renews every text of the card.
void TimelineCard::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LayoutDirectionChange)
        showHelpArrow();
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// Works everything out anew from the current button, its configuration and the hold field, and
// keeps no result of its own. It can therefore be called at any time after construction, and
// calling it twice changes nothing.
void TimelineCard::refresh() {
    const int button = controller_.currentButton();
    const QString name = buttonName(button);
    const std::optional<ButtonConfig> config =
        shownButtonConfig(controller_.keyModeConfig(), controller_.macroConfig(), button);

    // Without a configuration the mode is unknown here, and the field keeps its "Hold for"
    // wording.
    const bool toggled = config && config->mode == 3;
    holdLabel_->setText(toggled ? translated("Press again after") : translated("Hold for"));
    hold_->setAccessibleName(holdLabel_->text());
    chart_->setAccessibleName(translated("Timeline of %1").arg(name));
    chart_->setAccessibleDescription(translated("The list beside it names every event."));
    list_->setAccessibleName(translated("Events of %1").arg(name));

    if (!config) {
        // The list and the chart are both emptied, or the events of the button shown before would
        // stand under the new button's name.
        setRows({});
        note_->setText(controller_.macroConfig().isReading(button)
                           ? translated("Reading what %1 sends…").arg(name)
                           : translated("The macros of %1 have not been read yet.").arg(name));
        note_->setVisible(true);
        // The tab's reads fetch them (the controller reads a button's macros
        // for this tab once); until then there is nothing to draw.
        chart_->setTimeline({}, name);
        return;
    }
    // The one number has two meanings: the time until release, or in mode 3 the time until the
    // second press.
    const Timeline timeline = gestureTimeline(*config, hold_->value());
    chart_->setTimeline(timeline, name);

    // Only the first reason that fits is told. An unknown mode comes before "sends nothing",
    // because a timeline without events would otherwise claim more than is known.
    if (!timeline.modeKnown)
        note_->setText(translated("The work mode of %1 is not known").arg(name));
    else if (timeline.events.empty())
        note_->setText(translated("%1 sends nothing").arg(name));
    else if (timeline.cut)
        note_->setText(translated("Only the first %1 loop rounds are shown.").arg(kMaxRounds));
    else
        note_->clear();
    // A hidden label takes no room in the layout, so an empty note leaves no gap above the chart.
    note_->setVisible(!note_->text().isEmpty());

    // The button's own presses and releases stand among the events, in bold.
    std::vector<std::pair<QString, QString>> rows; // text, origin
    // Index of the first gesture not yet listed. The lambda below moves it on across calls, which
    // merges two lists that must each be in time order.
    std::size_t next = 0;
    auto addGesturesUntil = [&](std::int64_t ms) {
        // The <= puts a gesture before an event of the same time. With gestures at 0 and 500 and
        // events at 0, 300 and 500, the rows read: pressed 0, event 0, event 300, released 500,
        // event 500.
        for (; next < timeline.gestures.size() && timeline.gestures[next].timeMs <= ms; ++next) {
            const Gesture& g = timeline.gestures[next];
            const QString what = g.kind == Gesture::Kind::press
                                     ? translated("%1 pressed").arg(name)
                                     : translated("%1 released").arg(name);
            // The empty origin is what tells setRows to show this row in bold.
            rows.push_back({millisecondsText(g.timeMs) + QLatin1Char(' ') + what, QString()});
        }
    };
    for (const TimelineEvent& event : timeline.events) {
        addGesturesUntil(event.timeMs);
        rows.push_back({timelineLineText(event), timelineOriginText(event)});
    }
    // Lists the gestures later than the last event, or all of them when there are no events.
    addGesturesUntil(std::numeric_limits<std::int64_t>::max());
    setRows(rows);
}

void TimelineCard::setRows(const std::vector<std::pair<QString, QString>>& rows) {
    // Unchanged rows stay, with the list's scroll position and selection.
    bool same = list_->count() == static_cast<int>(rows.size());
    // Starting from the comparison of counts keeps rows[i] in range: with different counts the
    // loop does not run at all. It also stops at the first row that differs.
    for (int i = 0; same && i < list_->count(); ++i)
        same = list_->item(i)->text() == rows[static_cast<std::size_t>(i)].first &&
               list_->item(i)->toolTip() == rows[static_cast<std::size_t>(i)].second;
    if (same)
        return;
    list_->clear();
    for (const auto& [text, origin] : rows) {
        // Giving the list as parent appends the item and hands it over; clear() deletes it later.
        auto* item = new QListWidgetItem(text, list_);
        if (origin.isEmpty()) {
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
        } else {
            // The tooltip must hold the origin unchanged, since the comparison above reads it back
            // to find out whether a row is still the same.
            item->setToolTip(origin);
            item->setData(Qt::AccessibleDescriptionRole, origin);
        }
    }
}

} // namespace pttkeys
