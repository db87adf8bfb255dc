// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/key_tester/key_tester_dialog.h"

#include "controller/features/key_mode_config.h"
#include "controller/features/macro_config.h"
#include "controller/home_controller.h"
#include "controller/timeline/shown_button_config.h"
#include "controller/timeline/simulated_button.h"
#include "controller/timeline/timeline_match.h"
#include "controller/timeline/timeline_text.h"
#include "controller/translate.h"
#include "ui/blocks/accessible_combo.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace pttkeys {

// Lists the input that reaches the dialog and compares it with what a chosen button is set to
// send. Events come from two sources, the application-wide event filter with reader_ and the
// simulated button's sent() signal, and both end in add(). That appends to received_ and list_
// together, then calls compare(), which matches the whole of received_ again. compare() also runs
// when the chosen button, its configuration or the language changes. The filter is installed only
// between showing and hiding.
KeyTesterDialog::KeyTesterDialog(HomeController& controller, SimulatedButton* simulated,
                                 QWidget* parent)
    : QDialog(parent), controller_(controller), simulated_(simulated), clock_(monotonicMs),
      intro_(new QLabel(this)), pad_(new QFrame(this)), padText_(new QLabel(pad_)),
      list_(new QListWidget(this)), compareLabel_(new QLabel(this)),
      compareWith_(new QComboBox(this)), result_(new QLabel(this)), clear_(new QPushButton(this)),
      close_(new QPushButton(this)) {
    setObjectName(QStringLiteral("keyTesterDialog"));
    setMinimumSize(620, 460);

    auto* layout = new QVBoxLayout(this);
    intro_->setObjectName(QStringLiteral("keyTesterIntro"));
    intro_->setWordWrap(true);
    layout->addWidget(intro_);

    auto* body = new QHBoxLayout;
    pad_->setObjectName(QStringLiteral("keyTesterPad"));
    pad_->setFrameShape(QFrame::StyledPanel);
    // With tracking on, Qt delivers moves while no button is held. It is set for each widget
    // separately, so the label that fills the pad gets it too.
    pad_->setMouseTracking(true);
    pad_->setMinimumSize(200, 200);
    pad_->setCursor(Qt::CrossCursor);
    auto* padLayout = new QVBoxLayout(pad_);
    padText_->setWordWrap(true);
    padText_->setAlignment(Qt::AlignCenter);
    padText_->setMouseTracking(true);
    padLayout->addWidget(padText_);
    body->addWidget(pad_, 2);
    list_->setObjectName(QStringLiteral("keyTesterList"));
    list_->setFocusPolicy(Qt::NoFocus);
    body->addWidget(list_, 3);
    layout->addLayout(body, 1);

    auto* compareRow = new QHBoxLayout;
    compareWith_->setObjectName(QStringLiteral("keyTesterCompare"));
    compareWith_->setFocusPolicy(Qt::NoFocus);
    compareLabel_->setBuddy(compareWith_);
    // At least one entry is added, so a key count of 0 still leaves button 0 to compare with. The
    // item data holds the button index that the other methods read; the texts stay empty until
    // retranslate() fills them.
    for (int button = 0; button < std::max(1, controller_.keyCount()); ++button)
        compareWith_->addItem(QString(), button);
    compareRow->addWidget(compareLabel_);
    compareRow->addWidget(compareWith_);
    compareRow->addStretch(1);
    layout->addLayout(compareRow);
    result_->setObjectName(QStringLiteral("keyTesterResult"));
    result_->setWordWrap(true);
    result_->setProperty("role", "sectionTitle");
    layout->addWidget(result_);

    // Without a simulated button these three widgets stay null, so code that uses them must check
    // simulated_ first, as retranslate() does.
    if (simulated_) {
        auto* demoRow = new QHBoxLayout;
        simulatedLabel_ = new QLabel(this);
        press_ = new QPushButton(this);
        press_->setObjectName(QStringLiteral("keyTesterPress"));
        release_ = new QPushButton(this);
        release_->setObjectName(QStringLiteral("keyTesterRelease"));
        for (QPushButton* b : {press_, release_}) {
            b->setFocusPolicy(Qt::NoFocus);
            b->setProperty("role", "dialogCancel");
        }
        demoRow->addWidget(simulatedLabel_);
        demoRow->addWidget(press_);
        demoRow->addWidget(release_);
        demoRow->addStretch(1);
        layout->addLayout(demoRow);
        // The button is looked up at the click, so the press goes to whichever one is chosen at
        // that moment.
        connect(press_, &QPushButton::clicked, this,
                [this] { simulated_->press(compareWith_->currentData().toInt()); });
        connect(release_, &QPushButton::clicked, this,
                [this] { simulated_->release(compareWith_->currentData().toInt()); });
        // These events skip the event filter and reader_ and carry their own times. They are split
        // first because received_ holds single events.
        connect(simulated_, &SimulatedButton::sent, this, [this](const TimelineEvent& event) {
            for (const TimelineEvent& single : singleEvents(event))
                add(single);
        });
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    clear_->setObjectName(QStringLiteral("keyTesterClear"));
    close_->setObjectName(QStringLiteral("keyTesterClose"));
    // The window's own button looks: Clear as a secondary, Close as the main one.
    clear_->setProperty("role", "dialogCancel");
    close_->setProperty("role", "primary");
    for (QPushButton* b : {clear_, close_}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    connect(clear_, &QPushButton::clicked, this, &KeyTesterDialog::clear);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    acceptAccessibleChoices(compareWith_);
    // The full retranslate() is needed, not just compare(), because the captions of the press and
    // release buttons contain the chosen button's name.
    connect(compareWith_, &QComboBox::currentIndexChanged, this, [this] { retranslate(); });

    // A chosen button's configuration may still be read; the verdict follows.
    for (Feature* feature : {static_cast<Feature*>(&controller_.keyModeConfig()),
                             static_cast<Feature*>(&controller_.macroConfig())}) {
        connect(feature, &Feature::changed, this, &KeyTesterDialog::compare);
        connect(feature, &Feature::editsChanged, this, &KeyTesterDialog::compare);
    }
    // While no configuration is known, the text depends on whether a read is running, so a change
    // of that state alone must refresh it.
    connect(&controller_.macroConfig(), &MacroConfig::readingChanged, this,
            &KeyTesterDialog::compare);
    // Sets the first texts and the first verdict. It has to come after the combo box is filled and
    // the optional simulated row is built.
    retranslate();
}

// A dialog destroyed while visible still has its filter installed. The base class destructor can
// no longer reach this class's hideEvent(), so the filter is removed here.
KeyTesterDialog::~KeyTesterDialog() {
    if (filtering_)
        qApp->removeEventFilter(this);
}

// The clock is called without a check, so it must not be empty. Times already in received_ and
// lastEscape_ stay as the former clock gave them, so set it before the first event.
void KeyTesterDialog::setClock(std::function<std::int64_t()> clock) {
    clock_ = std::move(clock);
}

// Sets every caption and accessible name again and ends with compare(), so the verdict changes
// language too. Lines already in list_ keep the language they were added in.
void KeyTesterDialog::retranslate() {
    setWindowTitle(translated("Test the button"));
    intro_->setText(
        translated(
            "This window shows what this computer receives, from the button or from any keyboard "
            "or mouse. While it is open, keys go to this list and nowhere else. Press Escape twice "
            "within a second to close it. Pointer moves and raw reports are listed but not "
            "compared; times may differ by up to %1 ms.")
            .arg(kMatchToleranceMs));
    intro_->setAccessibleName(intro_->text());
    padText_->setText(translated("Press the button, or click, scroll and move the pointer here"));
    pad_->setAccessibleName(padText_->text());
    list_->setAccessibleName(translated("Received events"));
    compareLabel_->setText(translated("Compare with"));
    compareWith_->setAccessibleName(compareLabel_->text());
    // Changing an item's text leaves the current index alone, so the currentIndexChanged handler,
    // which calls this method, is not entered again.
    for (int i = 0; i < compareWith_->count(); ++i)
        compareWith_->setItemText(i, buttonName(compareWith_->itemData(i).toInt()));
    if (simulated_) {
        const QString name = buttonName(compareWith_->currentData().toInt());
        simulatedLabel_->setText(translated("Simulated device:"));
        press_->setText(translated("Press %1").arg(name));
        release_->setText(translated("Release %1").arg(name));
        press_->setAccessibleName(press_->text());
        release_->setAccessibleName(release_->text());
    }
    clear_->setText(translated("Clear"));
    clear_->setAccessibleName(clear_->text());
    close_->setText(translated("Close"));
    close_->setAccessibleName(close_->text());
    compare();
}

void KeyTesterDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void KeyTesterDialog::showEvent(QShowEvent* event) {
    // Keys reach the window before its shortcuts and focus moves do.
    if (!filtering_) {
        // Installed on the application, since a key event goes to whichever child has the focus
        // and not to the dialog first. filtering_ pairs each installation with one removal.
        qApp->installEventFilter(this);
        filtering_ = true;
    }
    QDialog::showEvent(event);
}

void KeyTesterDialog::hideEvent(QHideEvent* event) {
    if (filtering_) {
        qApp->removeEventFilter(this);
        filtering_ = false;
    }
    QDialog::hideEvent(event);
}

// isAncestorOf() stops at window borders, so the combo box's drop-down list, a window of its own,
// counts as outside and handles its own keys and clicks.
bool KeyTesterDialog::inDialog(QObject* object) const {
    auto* widget = qobject_cast<QWidget*>(object);
    return widget && (widget == this || isAncestorOf(widget));
}

// The label covers the pad, so events sent to the pad's children have to count as well.
bool KeyTesterDialog::onPad(QObject* object) const {
    auto* widget = qobject_cast<QWidget*>(object);
    return widget && (widget == pad_ || pad_->isAncestorOf(widget));
}

// Returning true ends the event here, false lets it go on to its widget. Keys are held back
// anywhere in the dialog, mouse events only on the pad, so that the buttons and the combo box can
// still be clicked.
bool KeyTesterDialog::eventFilter(QObject* watched, QEvent* event) {
    // Only widgets: the same key also passes the window it is sent to.
    if (!inDialog(watched))
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Claimed, so no shortcut fires: the key arrives as a key press.
        event->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // Read once, so the listed time and the double Escape test use the same moment.
        const std::int64_t now = clock_();
        if (const auto read = reader_.read(*event, now))
            add(*read);
        const auto* key = static_cast<const QKeyEvent*>(event);
        // The Escape press has already been listed above. Auto-repeat is left out so that holding
        // the key down does not close the dialog.
        if (event->type() == QEvent::KeyPress && key->key() == Qt::Key_Escape &&
            !key->isAutoRepeat()) {
            // The limit is inclusive: presses at 5000 and 6000 close the dialog. With presses at
            // 5000 and 6001 it stays open, and 6001 becomes the new first press. Other keys in
            // between do not reset the wait.
            if (lastEscape_ && now - *lastEscape_ <= kDoubleEscapeMs) {
                lastEscape_.reset();
                accept();
            } else {
                lastEscape_ = now;
            }
        }
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::MouseMove:
        if (!onPad(watched))
            return false;
        // An ordinary move yields no event but is still consumed below, like the rest of the pad's
        // mouse input.
        if (const auto read = reader_.read(*event, clock_()))
            add(*read);
        return true;
    default:
        return false;
    }
}

void KeyTesterDialog::add(const TimelineEvent& event) {
    // Both times are worked out before the event is appended; afterwards back() would be the event
    // itself and each gap 0. The first event, also after clear(), shows 0 for both.
    const std::int64_t start = received_.empty() ? event.timeMs : received_.front().timeMs;
    const std::int64_t gap = received_.empty() ? 0 : event.timeMs - received_.back().timeMs;
    received_.push_back(event);
    // "120 ms (+20 ms) M up": the time since the first event, the gap since
    // the one before, the event.
    QString line = millisecondsText(event.timeMs - start) + QStringLiteral(" (+") +
                   millisecondsText(gap) + QStringLiteral(") ") + timelineEventText(event);
    if (event.simulated)
        line = translated("%1 (simulated)").arg(line);
    list_->addItem(line);
    list_->scrollToBottom();
    compare();
}

// Empties received_ and list_ together, as they must stay in step, and forgets a first Escape.
// asked_ is kept, so clearing does not request a configuration again.
void KeyTesterDialog::clear() {
    received_.clear();
    list_->clear();
    lastEscape_.reset();
    compare();
}

void KeyTesterDialog::compare() {
    const int button = compareWith_->currentData().toInt();
    const std::optional<ButtonConfig> config =
        shownButtonConfig(controller_.keyModeConfig(), controller_.macroConfig(), button);
    QString text;
    // The button is entered in asked_ before the read starts, so a compare() triggered by that
    // read finds it there and does not start another. With no device the insertion is skipped,
    // which leaves the request open for later.
    if (!config) {
        // Asked once per button: a read that fails is not repeated on every
        // change it causes.
        if (!controller_.noDevice() && asked_.insert(button).second)
            readUnknownButtonConfig(controller_.keyModeConfig(), controller_.macroConfig(), button);
        // Evaluated after the request above, so a read that has just begun already shows as
        // running.
        text = controller_.macroConfig().isReading(button)
                   ? translated("Reading what %1 sends…").arg(buttonName(button))
                   : translated("The macros of %1 have not been read yet.").arg(buttonName(button));
    } else {
        text = matchTimeline(*config, button, received_).text;
    }
    // compare() runs after each event, so the label and its accessible name are touched only when
    // the text really differs.
    if (result_->text() != text) {
        result_->setText(text);
        result_->setAccessibleName(text);
    }
}

} // namespace pttkeys
