// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/timeline/timeline_match.h"

#include "controller/timeline/button_timeline.h"
#include "controller/timeline/timeline_text.h"
#include "controller/translate.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace pttkeys {

namespace {

using Kind = TimelineEvent::Kind;

// Decides whether received events are what a button's configuration would send. matchTimeline
// simulates a press and a release, pieceOf cuts the compared events of one gesture out of each
// timeline, and attempt walks the received events against one or both pieces. Pointer moves and
// raw reports are dropped on both sides before comparing. When no combination fits, the difference
// from the one that got furthest is reported.
bool isCompared(const TimelineEvent& event) {
    return event.kind != Kind::moveAbsolute && event.kind != Kind::moveRelative &&
           event.kind != Kind::raw;
}

// Left and right modifiers share a role: the left one's bit.
int modifierRole(int bits) {
    // Right Ctrl, 0x10, gives 0x01 just as left Ctrl does; both Shift keys, 0x22, give 0x02.
    return (bits | (bits >> 4)) & 0x0F;
}

// Compares what happened and not when; attempt checks the times. An event with its own name in
// otherName has no counterpart in a timeline and equals nothing.
bool same(const TimelineEvent& a, const TimelineEvent& b) {
    if (a.kind != b.kind || !a.otherName.isEmpty() || !b.otherName.isEmpty())
        return false;
    switch (a.kind) {
    case Kind::keyDown:
    case Kind::keyUp:
        return modifierRole(a.modifiers) == modifierRole(b.modifiers) && a.keys == b.keys;
    case Kind::mouseDown:
    case Kind::mouseUp:
        return a.buttons == b.buttons;
    case Kind::wheel:
        return a.wheel == b.wheel;
    case Kind::mediaDown:
    case Kind::mediaUp:
        return a.media == b.media;
    default:
        return false;
    }
}

// The compared single events that one gesture of a timeline causes, with the
// positions after which a loop round has ended.
struct Piece {
    std::vector<TimelineEvent> events;
    // Counts of events, not indexes of last events: three rounds of four events give 4, 8 and 12.
    std::vector<std::size_t> roundEnds;
    // Any number of whole rounds will do: a loop stopped by a second press,
    // or one longer than the timeline holds.
    bool openEnded = false;
    bool cut = false;
};

Piece pieceOf(const Timeline& timeline, int gesture) {
    Piece piece;
    piece.cut = timeline.cut;
    // A negative roundsPlanned marks a toggled loop that no second press stopped.
    piece.openEnded = timeline.cut || timeline.roundsPlanned < 0;
    int round = -1;
    for (const TimelineEvent& event : timeline.events) {
        if (event.gesture != gesture || !isCompared(event))
            continue;
        // The starting value -1 keeps the first compared event from closing a round before it.
        if (round >= 0 && event.round != round)
            piece.roundEnds.push_back(piece.events.size());
        round = event.round;
        for (TimelineEvent& single : singleEvents(event))
            piece.events.push_back(std::move(single));
    }
    if (!piece.events.empty())
        piece.roundEnds.push_back(piece.events.size());
    return piece;
}

struct Attempt {
    bool matches = false;
    // How many received events were matched before the attempt ended; matchTimeline ranks failed
    // attempts by it.
    std::size_t progress = 0;
    QString difference;
    int rounds = 0; // whole rounds matched of a cut loop
};

QString at(const TimelineEvent& event, std::int64_t ms) {
    return translated("%1 at %2").arg(timelineEventText(event), millisecondsText(ms));
}

// Walks the pieces in order with one index k into the received events, which carries over from
// piece to piece. Pieces must hold at least one event, because expected.front() is read unchecked;
// matchTimeline leaves empty ones out.
Attempt attempt(const std::vector<const Piece*>& pieces, const QString& name,
                const std::vector<TimelineEvent>& received) {
    Attempt result;
    std::size_t k = 0;
    auto differs = [&](const QString& text) {
        result.progress = k;
        result.difference = translated("Differs from %1: %2").arg(name, text);
        return result;
    };
    for (const Piece* piece : pieces) {
        const auto& expected = piece->events;
        if (k >= received.size())
            return differs(
                translated("expected %1, nothing more arrived").arg(at(expected.front(), 0)));
        // Times are measured from the first event of each piece, so how long the person held the
        // button between press and release does not matter.
        const std::int64_t receivedBase = received[k].timeMs;
        const std::int64_t expectedBase = expected.front().timeMs;
        int rounds = 0;
        std::size_t i = 0;
        while (i < expected.size()) {
            std::size_t end = i;
            // Events expected at the same time form a group that may arrive in any order: for Ctrl
            // and a key going down together, either may come first.
            while (end < expected.size() && expected[end].timeMs == expected[i].timeMs)
                ++end;
            // Each expected event can be taken once, so a repeated key cannot satisfy two places
            // in the group.
            std::vector<bool> used(end - i, false);
            for (std::size_t taken = 0; taken < end - i; ++taken) {
                // Picks the event to name in a message. One is still unused whenever this runs,
                // since fewer than the group's size have been taken.
                const auto firstUnused = [&] {
                    return expected[i +
                                    static_cast<std::size_t>(
                                        std::find(used.begin(), used.end(), false) - used.begin())];
                };
                if (k >= received.size()) {
                    const TimelineEvent& missing = firstUnused();
                    return differs(translated("expected %1, nothing more arrived")
                                       .arg(at(missing, missing.timeMs - expectedBase)));
                }
                const TimelineEvent& got = received[k];
                std::optional<std::size_t> match;
                for (std::size_t u = 0; u < used.size() && !match; ++u)
                    if (!used[u] && same(got, expected[i + u]))
                        match = u;
                if (!match) {
                    const TimelineEvent& wanted = firstUnused();
                    return differs(translated("expected %1, received %2")
                                       .arg(at(wanted, wanted.timeMs - expectedBase),
                                            at(got, got.timeMs - receivedBase)));
                }
                const std::int64_t wantedAt = expected[i + *match].timeMs - expectedBase;
                const std::int64_t gotAt = got.timeMs - receivedBase;
                // Early and late count alike. If a piece starts at 5000 and an event expected 100
                // ms in arrives at 5130, the offsets are 100 and 130 and the deviation is 30.
                if (std::llabs(gotAt - wantedAt) > kMatchToleranceMs)
                    return differs(translated("%1 came at %2, expected at %3")
                                       .arg(timelineEventText(got), millisecondsText(gotAt),
                                            millisecondsText(wantedAt)));
                used[*match] = true;
                ++k;
            }
            i = end;
            if (std::find(piece->roundEnds.begin(), piece->roundEnds.end(), i) !=
                piece->roundEnds.end()) {
                ++rounds;
                // An open-ended loop may stop here, between rounds. With rounds of four events,
                // eight received ones end after round two, while ten fail inside round three with
                // the next expected event missing.
                if (piece->openEnded && k == received.size() && pieces.back() == piece)
                    break;
            }
        }
        // Stays 0 for a piece that was not cut, which selects the plain "Matches" text.
        if (piece->cut)
            result.rounds = rounds;
    }
    if (k < received.size())
        return differs(translated("received %1, which it does not send")
                           .arg(at(received[k], received[k].timeMs - received.front().timeMs)));
    result.matches = true;
    result.progress = k;
    return result;
}

} // namespace

std::vector<TimelineEvent> singleEvents(const TimelineEvent& event) {
    std::vector<TimelineEvent> singles;
    // The copy keeps time, step, round and gesture, so a part still belongs to its place in the
    // timeline; the held fields are cleared and change sets just one.
    auto single = [&](auto change) {
        TimelineEvent part = event;
        part.modifiers = 0;
        part.keys.clear();
        part.buttons = 0;
        change(part);
        singles.push_back(std::move(part));
    };
    switch (event.kind) {
    case Kind::keyDown:
    case Kind::keyUp:
        if (!event.otherName.isEmpty()) {
            singles.push_back(event);
            break;
        }
        // Modifiers come first, from bit 0 up, then the keys: modifiers 0x03 with one key become
        // three events.
        for (int bit = 0; bit < 8; ++bit)
            if (event.modifiers & (1 << bit))
                single([&](TimelineEvent& part) { part.modifiers = 1 << bit; });
        for (int key : event.keys)
            single([&](TimelineEvent& part) { part.keys = {key}; });
        break;
    case Kind::mouseDown:
    case Kind::mouseUp:
        for (int bit = 0; bit < 5; ++bit)
            if (event.buttons & (1 << bit))
                single([&](TimelineEvent& part) { part.buttons = 1 << bit; });
        break;
    default:
        singles.push_back(event);
        break;
    }
    return singles;
}

// The received events are not split here, so an entry holding two keys at once matches nothing;
// pass single events, as singleEvents makes them.
TimelineMatch matchTimeline(const ButtonConfig& config, int button,
                            const std::vector<TimelineEvent>& received) {
    const QString name = buttonName(button);
    if (config.mode < 0 || config.mode > 3)
        return {TimelineMatch::Outcome::modeUnknown,
                translated("The work mode of %1 is not known").arg(name)};

    using G = Gesture::Kind;
    const Piece press = pieceOf(buttonTimeline(config, {{G::press, 0}}), 0);
    // Index 1 selects what the release causes. In mode 1 those events start only after the press
    // list has ended, but attempt measures from the first of them, so that shift drops out.
    const Piece release = pieceOf(buttonTimeline(config, {{G::press, 0}, {G::release, 0}}), 1);
    struct Candidate {
        // Points at press and release above, which must outlive the candidates.
        std::vector<const Piece*> pieces;
        QString name;
    };
    std::vector<Candidate> candidates;
    if (!press.events.empty())
        candidates.push_back({{&press}, translated("%1 (press)").arg(name)});
    if (!release.events.empty())
        candidates.push_back({{&release}, translated("%1 (release)").arg(name)});
    if (!press.events.empty() && !release.events.empty())
        candidates.push_back({{&press, &release}, translated("%1 (press and release)").arg(name)});
    if (candidates.empty())
        return {TimelineMatch::Outcome::nothingSent, translated("%1 sends nothing").arg(name)};

    std::vector<TimelineEvent> compared;
    for (const TimelineEvent& event : received)
        if (isCompared(event))
            compared.push_back(event);
    if (compared.empty())
        return {TimelineMatch::Outcome::nothingReceived, translated("Nothing received yet")};

    std::optional<Attempt> closest;
    // The first match wins, so if both lists send the same, a single play is reported as the
    // press.
    for (const Candidate& candidate : candidates) {
        Attempt tried = attempt(candidate.pieces, candidate.name, compared);
        if (tried.matches) {
            const QString text = tried.rounds > 0 ? translated("Matches the first %1 rounds of %2")
                                                        .arg(tried.rounds)
                                                        .arg(candidate.name)
                                                  : translated("Matches %1").arg(candidate.name);
            return {TimelineMatch::Outcome::matches, text};
        }
        // On equal progress the earlier candidate stays. As there is at least one candidate,
        // closest is set when the loop ends without a match.
        if (!closest || tried.progress > closest->progress)
            closest = std::move(tried);
    }
    return {TimelineMatch::Outcome::differs, closest->difference};
}

} // namespace pttkeys
