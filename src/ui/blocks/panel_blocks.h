// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QFrame;
class QLayout;
class QPushButton;
class QWidget;

namespace pttkeys {

class NumField;

// The shared building blocks every panel is drawn with. Labels and titles
// are translation keys: the blocks translate them and follow language
// switches on their own.

// A white card with rounded corners, a thin light-grey border and a soft
// shadow around `content`, with `padding` points of inner spacing. To
// assistive technology it is a group named by its first heading.
QFrame* buildCard(int padding, QWidget* content);
QFrame* buildCard(int padding, QLayout* content);

// A panel heading: the icon in a small rounded light-blue square, then the
// title in bold. Assistive technology sees one heading named by the title.
QWidget* buildSection(const QString& iconName, const char* titleKey);

// A filled blue button with icon and label. Without an action the button is
// disabled: panels pass none while no device is present (and afterwards
// toggle setEnabled on refresh).
QPushButton* buildButton(const char* labelKey, const QString& iconName,
                         std::function<void()> action);

// Gives a button of buildButton an accessible name of its own (a
// translation key), for labels that repeat within one panel.
void setButtonAccessibleName(QPushButton* button, const char* nameKey);

// A compact numeric field with a floating label; see NumField.
NumField* buildNumField(const char* labelKey, std::function<void(double)> onChanged,
                        double initialValue);

// Base 16, upper case, at least two digits: 5 -> "05", 10 -> "0A", 255 -> "FF".
QString hexString(long long value);

} // namespace pttkeys
