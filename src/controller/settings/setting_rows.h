// SPDX-License-Identifier: GPL-3.0-or-later
// The device settings, one row each. No include guard: each user defines
// PTTKEYS_SETTING to take the parts it needs and includes this file.
//
// PTTKEYS_SETTING(id, name, scope, type, accepted, held, profileKey, reportable,
//                 valueHelp, kept, profileField, read, value, write)
//
//   id, name    C++ name; name on the command line
//   scope       device | button
//   type        number | text | color | macros | statusColors
//   accepted    (min, max) that `set` and the panels take; for text its
//               longest length
//   held        (min, max) that a profile may hold
//   profileKey  its place in a profile under "buttons[i]." or "device."
//   reportable  whether the device can report it
//   valueHelp   how its value is written on the command line
//   kept        how the device keeps a written value: bySave (in working
//               memory until saved), onWrite (stored as written) or
//               onWriteForRestart (stored, and used from the next restart)
//   profileField  the Profile or ButtonProfile member (`p`) that holds it
//   read        the feature operation that reads it for button `b` from the
//               device (Task<bool>); nothing for a setting the device
//               cannot report
//   value       what the feature holds of it afterwards, as the device
//               reported or was last sent (an optional: nothing when unknown)
//   write       the feature operation that writes value `v` for button `b`
//
// In `read`, `value` and `write`, `f` is the SettingFeatures of
// setting_operations.h.

PTTKEYS_SETTING(keyMode, "mode", button, number, (0, 3), (0, Limits::kMaxMode), "mode", true, "0-3",
                bySave, p.mode, f.modes.readKeyMode(b), f.modes.deviceMode(b),
                f.modes.writeKeyMode(b, numberOf<int>(v)))
PTTKEYS_SETTING(loopInterval, "loop-interval", button, number, (0, Limits::kMaxLoop),
                (0, Limits::kMaxLoop), "loopInterval", false, "MS", bySave, p.loopInterval,
                noRead(), f.modes.writtenInterval(b),
                f.modes.writeMacroLoopInterval(b, numberOf<std::int64_t>(v)))
PTTKEYS_SETTING(loopCount, "loop-count", button, number, (1, Limits::kMaxLoop),
                (1, Limits::kMaxLoop), "loopCount", false, "COUNT", bySave, p.loopCount, noRead(),
                f.modes.writtenCount(b), f.modes.writeMacroLoopCount(b, numberOf<std::int64_t>(v)))
PTTKEYS_SETTING(macros, "macro", button, macros, (0, 0), (0, 0), "", true, "JSON", bySave,
                (MacroFields{p.pressMacro, p.releaseMacro}), f.readMacroCopy(b), f.macroCopy(b),
                f.writeMacroCopy(b, macrosOf(v)))
PTTKEYS_SETTING(rgbMode, "rgb-mode", button, number, (0, 8), (0, Limits::kMaxMode), "lighting.mode",
                true, "0-8", bySave, p.lighting.mode, f.lighting.readRgbMode(b),
                f.lighting.deviceFor(b).mode, f.lighting.writeRgbMode(b, numberOf<int>(v)))
PTTKEYS_SETTING(rgbColor, "rgb-color", button, color, (0, 0), (0, 0), "lighting.color", true,
                "#RRGGBB", bySave, p.lighting.color, f.lighting.getRgbSetting(b),
                f.lighting.deviceFor(b).color.toBytes(),
                f.lighting.sendRgbSetting(b, RgbColor::fromBytes(colorOf(v))))
PTTKEYS_SETTING(rgbBrightness, "rgb-brightness", button, number,
                (Limits::kMinBrightness, Limits::kMaxBrightness),
                (Limits::kMinBrightness, Limits::kMaxBrightness), "lighting.brightness", true,
                "1-10", bySave, p.lighting.brightness, f.lighting.readRgbBrightness(b),
                f.lighting.deviceFor(b).brightness,
                f.lighting.writeRgbBrightness(b, numberOf<int>(v)))
PTTKEYS_SETTING(rgbSpeed, "rgb-speed", button, number, (Limits::kMinSpeed, Limits::kMaxSpeed),
                (Limits::kMinSpeed, Limits::kMaxSpeed), "lighting.speed", true, "MS", bySave,
                p.lighting.speed, f.lighting.readRgbDelay(b), f.lighting.deviceFor(b).delay,
                f.lighting.writeRgbDelay(b, numberOf<int>(v)))
PTTKEYS_SETTING(statusColors, "status-color", device, statusColors, (0, 0), (0, 0), "statusColors",
                false, "bluetooth|usb|charging|full-charge #RRGGBB", bySave, p.statusColors,
                noRead(), f.status.writtenColors(), f.status.writeAllSystemRgb(statusColorsOf(v)))
PTTKEYS_SETTING(bleName, "ble-name", device, text, (0, Limits::kMaxBleNameLength),
                (0, Limits::kMaxBleNameLength), "bleName", true, "NAME", onWriteForRestart,
                p.bleName, f.device.readBleName(), f.device.wholeBleName(),
                f.device.writeBleName(textOf(v)))
PTTKEYS_SETTING(blePower, "ble-power", device, number, (Limits::kMinBlePower, Limits::kMaxBlePower),
                (Limits::kMinBlePower, Limits::kMaxBlePower), "blePower", true, "0-10",
                onWriteForRestart, p.blePower, f.device.readBlePower(),
                f.device.deviceValues().blePower, f.device.writeBlePower(numberOf<int>(v)))
PTTKEYS_SETTING(autoShutdown, "auto-shutdown", device, number, (0, Limits::kMaxAutoShutdown),
                (0, Limits::kMaxAutoShutdown), "autoShutdown", true, "SECONDS", onWrite,
                p.autoShutdown, f.device.readAutoShutdown(), f.device.deviceValues().autoShutdown,
                f.device.writeAutoShutdown(numberOf<std::int64_t>(v)))
