// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/macro_entry.h"

#include <optional>
#include <string>
#include <string_view>

// The value rules of the macro editor's forms, kept apart from any widget so
// the bytes a form produces are tested once.
namespace pttkeys::protocol {

inline constexpr std::int64_t kMinMacroDelayMs = 10;
inline constexpr std::int64_t kMaxMacroDelayMs = 4294967295LL;
inline constexpr int kMaxRelative = 127;
// Absolute X and Y span the screen as 0..32767.
inline constexpr int kMaxLogical = 32767;
// Data positions of the absolute mouse report's X and Y (low byte first).
inline constexpr std::size_t kAbsoluteXByte = 1;
inline constexpr std::size_t kAbsoluteYByte = 3;

// Cuts the data to n (kept in 1..8) or pads it with zeros to n, then sets the
// length to n kept in 1..8. The bytes that remain are not changed.
void _ensureLength(MacroEntry& entry, int n);

// The data length a step of this report kind is shown and edited with:
// 8 keyboard, 6 absolute mouse, 4 relative mouse, 2 anything else.
int formDataLength(int reportId);

std::int64_t clampDelayMs(long long delayMs);
// The delay field's text: a decimal integer (optional sign, blanks around it
// allowed) kept in 10..4294967295; text that is no number counts as 100.
std::int64_t parseDelayText(std::string_view text);

// A relative X, Y or wheel value kept in -127..127.
int clampRelative(long long value);
// A stored data element read as a signed byte: 255 and -1 both give -1.
int signedByte(int element);

// A typed absolute coordinate in pixels -> 0..32767: the pixels are kept in
// 0..extent and scaled, rounded half away from zero. Without a screen size
// (extent 0) the value is taken as the logical coordinate itself.
int logicalFromPixels(double pixels, int extent);
// The coordinate shown for a logical value: scaled back to pixels, or the
// logical value itself without a screen size.
int pixelsFromLogical(int logical, int extent);
// A captured cursor position -> the stored logical value (not limited to the
// screen, kept as its low 16 bits); nothing without a screen size.
std::optional<std::uint16_t> capturedLogical(int pixel, int extent);

// X or Y of an absolute mouse step (data position 1 or 3, low byte first),
// read from the bytes the device gets.
int absoluteCoordinate(const MacroEntry& entry, std::size_t lowByte);
void setAbsoluteCoordinate(MacroEntry& entry, std::size_t lowByte, std::uint16_t logical);

// Raw report text -> data: blanks are dropped, the rest is read in pairs of
// hex digits (a last single digit is ignored, pairs that are not hex are
// skipped) and no byte at all gives the single 0. A step carries eight bytes,
// so only the first eight are kept.
std::vector<int> parseRawHex(std::string_view text);
// Data -> "0A FF 00": each element's low 8 bits as two upper-case digits.
std::string formatRawHex(const std::vector<int>& data);

} // namespace pttkeys::protocol
