// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace pttkeys {

// The stand-in answer of a dialog kind that tests set through its
// setAnswerSource (empty: the real dialog asks). One per dialog class,
// whatever file asks it.
template <typename Dialog> typename Dialog::AnswerSource& answerSourceOf() {
    static typename Dialog::AnswerSource source;
    return source;
}

} // namespace pttkeys
