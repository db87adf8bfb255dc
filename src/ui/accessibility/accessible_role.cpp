// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility/accessible_role.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusFrame>
#include <QLabel>
#include <QMenu>
#include <QMetaObject>
#include <QToolButton>
#include <optional>

namespace pttkeys {

namespace {

constexpr char kRoleProperty[] = "accessibleRole";

std::optional<AccessibleRole> roleOf(const QObject* object) {
    const QVariant value = object->property(kRoleProperty);
    if (!value.isValid())
        return std::nullopt;
    return static_cast<AccessibleRole>(value.toInt());
}

bool isDecorative(const QWidget* widget) {
    return roleOf(widget) == AccessibleRole::decorative;
}

// The children assistive technology is shown: those Qt lists itself, less
// the pictures that only decorate.
QList<QWidget*> shownChildren(const QWidget* widget) {
    QList<QWidget*> children;
    for (QObject* object : widget->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow() || qobject_cast<QMenu*>(child) ||
            qobject_cast<QFocusFrame*>(child) || isDecorative(child) ||
            child->objectName() == QLatin1String("qt_rubberband"))
            continue;
        children.append(child);
    }
    return children;
}

// The first non-empty text of `widget` or of a label inside it.
QString firstText(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    for (const QLabel* label : widget->findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            return label->text();
    }
    return {};
}

// A plain container (panel, dialog, window, card) whose decorative pictures
// are left out.
class ContainerAccessible : public QAccessibleWidget {
public:
    ContainerAccessible(QWidget* widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role) {}

    int childCount() const override { return static_cast<int>(shownChildren(widget()).size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = shownChildren(widget());
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        return static_cast<int>(
            shownChildren(widget()).indexOf(qobject_cast<QWidget*>(child->object())));
    }
};

// A card is named by the heading inside it, so a screen reader announces
// "BLE Power, grouping" when focus enters it.
class GroupingAccessible : public ContainerAccessible {
public:
    explicit GroupingAccessible(QWidget* widget)
        : ContainerAccessible(widget, QAccessible::Grouping) {}

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return ContainerAccessible::text(kind);
        for (QWidget* inner : widget()->findChildren<QWidget*>()) {
            if (roleOf(inner) == AccessibleRole::heading)
                return QAccessible::queryAccessibleInterface(inner)->text(QAccessible::Name);
        }
        // A card drawn without buildSection still has its bold title.
        for (QLabel* label : widget()->findChildren<QLabel*>()) {
            if (label->property("role").toString() == QLatin1String("sectionTitle"))
                return label->text();
        }
        // A card of one item (a preset) is named by its first text.
        return firstText(widget());
    }
};

// One node with a text and nothing below it: a heading (its icon and its
// label are the one heading), the status badge.
class LeafAccessible : public QAccessibleWidget {
public:
    LeafAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? firstText(widget()) : name;
        }
        return QAccessibleWidget::text(kind);
    }
};

// A message that may carry buttons (Undo, Dismiss): named by its text,
// with those buttons as its children so assistive technology can reach and
// press them; its text label is the name, not a child of its own.
class AlertAccessible : public QAccessibleWidget {
public:
    explicit AlertAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::AlertMessage) {}

    int childCount() const override { return static_cast<int>(buttons().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QAbstractButton*> all = buttons();
        if (index < 0 || index >= all.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(all.at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        return static_cast<int>(buttons().indexOf(qobject_cast<QAbstractButton*>(child->object())));
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? firstText(widget()) : name;
        }
        return QAccessibleWidget::text(kind);
    }

private:
    QList<QAbstractButton*> buttons() const {
        return widget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
    }
};

// A picture next to a text that already says it all.
class DecorativeAccessible : public QAccessibleWidget {
public:
    explicit DecorativeAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Graphic) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

// A button that stands for something else: a page tab, a radio choice, a
// menu button, an on-screen key.
// QAccessibleWidget is already an action interface; its actions are
// replaced here.
class RoleButtonAccessible : public QAccessibleWidget {
public:
    RoleButtonAccessible(QAbstractButton* button, QAccessible::Role role)
        : QAccessibleWidget(button, role) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        const QAbstractButton* b = button();
        state.pressed = b->isDown();
        if (!b->isCheckable())
            return state;
        if (role() == QAccessible::PageTab) {
            state.selectable = true;
            state.selected = b->isChecked();
        } else {
            state.checkable = true;
            state.checked = b->isChecked();
        }
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        const QString name = nameText();
        if (kind == QAccessible::Name)
            return name;
        const QString value = QAccessibleWidget::text(kind);
        // A tooltip that only repeats the name would be read twice.
        if (kind == QAccessible::Description && value == name)
            return {};
        return value;
    }

    QStringList actionNames() const override {
        if (!widget()->isEnabled())
            return {};
        QStringList names;
        if (role() == QAccessible::ButtonMenu)
            names = {showMenuAction(), pressAction()};
        else
            names = {pressAction()};
        if (button()->isCheckable() && role() != QAccessible::PageTab &&
            role() != QAccessible::ButtonMenu)
            names << toggleAction();
        // What Qt's own interface offers every focusable widget: assistive
        // technology moves the focus here before it reads or presses.
        if (widget()->focusPolicy() != Qt::NoFocus)
            names << setFocusAction();
        return names;
    }

    void doAction(const QString& action) override {
        if (!widget()->isEnabled() || !actionNames().contains(action))
            return;
        if (action == setFocusAction()) {
            widget()->setFocus(Qt::OtherFocusReason);
            return;
        }
        // A menu or a dialog opened from here must not hold the assistive
        // technology's call until it closes.
        if (auto* tool = qobject_cast<QToolButton*>(button()); tool && tool->menu()) {
            // popup, not the tool button's own exec: it returns at once.
            const QRect area = tool->rect();
            const QPoint corner =
                tool->layoutDirection() == Qt::RightToLeft
                    ? area.bottomRight() - QPoint(tool->menu()->sizeHint().width(), 0)
                    : area.bottomLeft();
            tool->menu()->popup(tool->mapToGlobal(corner));
            return;
        }
        QMetaObject::invokeMethod(button(), &QAbstractButton::click, Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
    QString nameText() const {
        const QString name = widget()->accessibleName();
        if (!name.isEmpty())
            return name;
        QString text = button()->text();
        text.remove(QLatin1Char('&'));
        return text;
    }
};

QAccessible::Role buttonRole(AccessibleRole role) {
    switch (role) {
    case AccessibleRole::pageTab:
        return QAccessible::PageTab;
    case AccessibleRole::radioButton:
        return QAccessible::RadioButton;
    case AccessibleRole::checkBox:
        return QAccessible::CheckBox;
    case AccessibleRole::menuButton:
        return QAccessible::ButtonMenu;
    default:
        return QAccessible::Button;
    }
}

QAccessibleInterface* interfaceFor(QWidget* widget, AccessibleRole role) {
    switch (role) {
    case AccessibleRole::pageTab:
    case AccessibleRole::radioButton:
    case AccessibleRole::checkBox:
    case AccessibleRole::menuButton:
    case AccessibleRole::dialogButton:
    case AccessibleRole::key:
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            return new RoleButtonAccessible(button, buttonRole(role));
        return nullptr;
    case AccessibleRole::heading:
        return new LeafAccessible(widget, QAccessible::Heading);
    case AccessibleRole::grouping:
        return new GroupingAccessible(widget);
    case AccessibleRole::decorative:
        return new DecorativeAccessible(widget);
    case AccessibleRole::status:
        return new LeafAccessible(widget, QAccessible::StatusBar);
    case AccessibleRole::alert:
        return new AlertAccessible(widget);
    case AccessibleRole::window:
        return new ContainerAccessible(widget, QAccessible::Window);
    }
    return nullptr;
}

// Asked before Qt's own factory, once per class of an object's class chain,
// most derived first. A widget with a role gets it at once; a plain
// container that nothing more specific claimed hides its decorative
// pictures.
QAccessibleInterface* roleFactory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (const std::optional<AccessibleRole> role = roleOf(widget))
        return interfaceFor(widget, *role);
    if (className == QLatin1String("QDialog"))
        return new ContainerAccessible(widget, QAccessible::Dialog);
    if (className == QLatin1String("QFrame"))
        return new ContainerAccessible(widget, QAccessible::Pane);
    if (className == QLatin1String("QWidget"))
        return new ContainerAccessible(widget, widget->isWindow() ? QAccessible::Window
                                                                  : QAccessible::Client);
    return nullptr;
}

void installRoleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(roleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

void setAccessibleRole(QWidget* widget, AccessibleRole role) {
    installRoleFactory();
    widget->setProperty(kRoleProperty, static_cast<int>(role));
}

namespace {
std::function<void(QWidget*)>& announcementObserver() {
    static std::function<void(QWidget*)> observer;
    return observer;
}
} // namespace

void setAnnouncementObserver(std::function<void(QWidget*)> observer) {
    announcementObserver() = std::move(observer);
}

void announce(QWidget* widget) {
    if (announcementObserver())
        announcementObserver()(widget);
    QAccessibleEvent event(widget, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

} // namespace pttkeys
