<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>pttkeys</name>
    <message>
        <source>ZT-40</source>
        <translation>ZT-40</translation>
    </message>
    <message>
        <source>PTT</source>
        <translation>PTT</translation>
    </message>
    <message>
        <source>PTT1</source>
        <translation>PTT1</translation>
    </message>
    <message>
        <source>PTT2</source>
        <translation>PTT2</translation>
    </message>
    <message>
        <source>PTT3</source>
        <translation>PTT3</translation>
    </message>
    <message>
        <source>Vol+</source>
        <translation>Vol+</translation>
    </message>
    <message>
        <source>Vol-</source>
        <translation>Vol-</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Click</translation>
    </message>
    <message>
        <source>Turbo</source>
        <translation>Turbo</translation>
    </message>
    <message>
        <source>Press and Release</source>
        <translation>Press and Release</translation>
    </message>
    <message>
        <source>Mode 0: No Send</source>
        <translation>Mode 0: No Send</translation>
    </message>
    <message>
        <source>Mode 1: Press/Release Macro</source>
        <translation>Mode 1: Press/Release Macro</translation>
    </message>
    <message>
        <source>Mode 2: Release Loop (Counted)</source>
        <translation>Mode 2: Release Loop (Counted)</translation>
    </message>
    <message>
        <source>Mode 3: Toggle Press Loop</source>
        <translation>Mode 3: Toggle Press Loop</translation>
    </message>
    <message>
        <source>product (microphone)</source>
        <translation>Handheld</translation>
    </message>
    <message>
        <source>product (desktop)</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Key Settings</source>
        <translation>Key Settings</translation>
    </message>
    <message>
        <source>microphone</source>
        <translation>Handheld</translation>
    </message>
    <message>
        <source>desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Key (Protocol)</source>
        <translation>Key Config</translation>
    </message>
    <message>
        <source>Rescan connected devices</source>
        <translation>Rescan connected devices</translation>
    </message>
    <message>
        <source>Read settings from device</source>
        <translation>Read settings from device</translation>
    </message>
    <message>
        <source>Save current settings to device</source>
        <translation>Save current settings to device</translation>
    </message>
    <message>
        <source>Clear Selection Keys</source>
        <translation>Clear Selection Keys</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Save Config to Flash</source>
        <translation>Save to Flash</translation>
    </message>
    <message>
        <source>Restore Factory Defaults</source>
        <translation>Factory Reset</translation>
    </message>
    <message>
        <source>Maximum length of 120 characters</source>
        <translation>Maximum length of 120 characters</translation>
    </message>
    <message>
        <source>Key Down：</source>
        <translation>Key Down:</translation>
    </message>
    <message>
        <source>Key Up:</source>
        <translation>Key Up:</translation>
    </message>
    <message>
        <source>Device status: Not connected</source>
        <translation>Device status: Not connected</translation>
    </message>
    <message>
        <source>Device status: Connected</source>
        <translation>Device status: Connected</translation>
    </message>
    <message>
        <source>Macro Settings</source>
        <translation>Macro Settings</translation>
    </message>
    <message>
        <source>Loop Interval (ms)</source>
        <translation>Loop Interval (ms)</translation>
    </message>
    <message>
        <source>Loop Count</source>
        <translation>Loop Count</translation>
    </message>
    <message>
        <source>Press Macro</source>
        <translation>Press Macro Sequence</translation>
    </message>
    <message>
        <source>Release Macro</source>
        <translation>Release Macro Sequence</translation>
    </message>
    <message>
        <source>Add Entry</source>
        <translation>Add Macro Entry</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Report ID</source>
        <translation>Report ID</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translatorcomment>English text so the English interface never falls back to Chinese</translatorcomment>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Media</source>
        <translatorcomment>English text so the English interface never falls back to Chinese</translatorcomment>
        <translation>Media</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translatorcomment>English text so the English interface never falls back to Chinese</translatorcomment>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>Custom</source>
        <translatorcomment>English text so the English interface never falls back to Chinese</translatorcomment>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Data Len</source>
        <translation>Data Len</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Delay (ms)</source>
        <translation>Delay (ms)</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>No entries</source>
        <translatorcomment>English text so the English interface never falls back to Chinese</translatorcomment>
        <translation>No entries</translation>
    </message>
    <message>
        <source>Max macro length: </source>
        <translation>Max macro length: </translation>
    </message>
    <message>
        <source>WheelVal</source>
        <translation>WheelVal</translation>
    </message>
    <message>
        <source>Screen X</source>
        <translation>Screen X</translation>
    </message>
    <message>
        <source>Screen Y</source>
        <translation>Screen Y</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>HID</source>
        <translation>HID</translation>
    </message>
    <message>
        <source>Mode 0: Macro editor disabled</source>
        <translation>Mode 0: Macro editor disabled</translation>
    </message>
    <message>
        <source>L</source>
        <translatorcomment>English text so the English interface never falls back to Chinese</translatorcomment>
        <translation>L</translation>
    </message>
    <message>
        <source>R</source>
        <translatorcomment>English text so the English interface never falls back to Chinese</translatorcomment>
        <translation>R</translation>
    </message>
    <message>
        <source>M</source>
        <translatorcomment>English text so the English interface never falls back to Chinese</translatorcomment>
        <translation>M</translation>
    </message>
    <message>
        <source>B4</source>
        <translatorcomment>English text so the English interface never falls back to Chinese</translatorcomment>
        <translation>B4</translation>
    </message>
    <message>
        <source>B5</source>
        <translatorcomment>English text so the English interface never falls back to Chinese</translatorcomment>
        <translation>B5</translation>
    </message>
    <message>
        <source>Work Mode</source>
        <translatorcomment>English text so the English interface never falls back to Chinese</translatorcomment>
        <translation>Work Mode</translation>
    </message>
    <message>
        <source>Key Mode Config</source>
        <translatorcomment>English text so the English interface never falls back to Chinese</translatorcomment>
        <translation>Key Mode Config</translation>
    </message>
    <message>
        <source>Mode</source>
        <translatorcomment>English text so the English interface never falls back to Chinese</translatorcomment>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translatorcomment>English text so the English interface never falls back to Chinese</translatorcomment>
        <translation>Pick Color</translation>
    </message>
    <message>
        <source>Saturation and brightness</source>
        <extracomment>tool message</extracomment>
        <translation>Saturation and brightness</translation>
    </message>
    <message>
        <source>Saturation</source>
        <extracomment>tool message</extracomment>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Hue</source>
        <extracomment>tool message</extracomment>
        <translation>Hue</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>tool message</extracomment>
        <translation>Red</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>tool message</extracomment>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>tool message</extracomment>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Preview</source>
        <extracomment>tool message</extracomment>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Write All</source>
        <translatorcomment>English text so the English interface never falls back to Chinese</translatorcomment>
        <translation>Write All</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>English text so the English interface never falls back to Chinese</translatorcomment>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translatorcomment>English text so the English interface never falls back to Chinese</translatorcomment>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Key</source>
        <translatorcomment>English text so the English interface never falls back to Chinese</translatorcomment>
        <translation>Key</translation>
    </message>
    <message>
        <source>RGB Light Settings</source>
        <translation>RGB Light Settings</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Press On (Fixed)</source>
        <translation>Press On (Fixed)</translation>
    </message>
    <message>
        <source>Press On (Random)</source>
        <translation>Press On (Random)</translation>
    </message>
    <message>
        <source>Always On (Random Press)</source>
        <translation>Always On (Random Press)</translation>
    </message>
    <message>
        <source>Always On (Fixed)</source>
        <translation>Always On (Fixed)</translation>
    </message>
    <message>
        <source>Gradient (Fixed)</source>
        <translation>Gradient (Fixed)</translation>
    </message>
    <message>
        <source>Gradient (Random Press)</source>
        <translation>Gradient (Random Press)</translation>
    </message>
    <message>
        <source>Breathing (Fixed)</source>
        <translation>Breathing (Fixed)</translation>
    </message>
    <message>
        <source>Breathing (Random Press)</source>
        <translation>Breathing (Random Press)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Color Change Speed (ms)</source>
        <translation>Change Speed (ms)</translation>
    </message>
    <message>
        <source>System Status RGB</source>
        <translation>System Status RGB</translation>
    </message>
    <message>
        <source>Bluetooth Connected</source>
        <translation>Bluetooth Connected</translation>
    </message>
    <message>
        <source>USB Connected</source>
        <translation>USB Connected</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Charging</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Fully Charged</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Save Settings</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Factory Reset</translation>
    </message>
    <message>
        <source>Settings saved successfully!</source>
        <translation>Settings saved successfully!</translation>
    </message>
    <message>
        <source>Save settings failed!</source>
        <translation>Save settings failed!</translation>
    </message>
    <message>
        <source>Factory reset successful!</source>
        <translation>Factory reset successful!</translation>
    </message>
    <message>
        <source>Factory reset failed!</source>
        <translation>Factory reset failed!</translation>
    </message>
    <message>
        <source>Confirm factory reset? This will restore all default settings.</source>
        <translation>Confirm factory reset? This will restore all default settings.</translation>
    </message>
    <message>
        <source>Select Keys</source>
        <translation>Select Keys</translation>
    </message>
    <message>
        <source>Alphabet</source>
        <translation>Alphabet</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Numpad</source>
        <translation>Numpad</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translatorcomment>English text so the English interface never falls back to Chinese</translatorcomment>
        <translation>Wheel</translation>
    </message>
    <message>
        <source>Click ⌨ to pick keys</source>
        <translation>Click ⌨ to pick keys</translation>
    </message>
    <message>
        <source>Select Media Key</source>
        <translation>Select Media Key</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Key Config</translation>
    </message>
    <message>
        <source>Macro Editor</source>
        <translation>Macro Editor</translation>
    </message>
    <message>
        <source>RGB Settings</source>
        <translation>RGB Settings</translation>
    </message>
    <message>
        <source>System RGB</source>
        <translation>System RGB</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Quick Settings</source>
        <translation>Quick Settings</translation>
    </message>
    <message>
        <source>Quick Presets</source>
        <translation>Quick Presets</translation>
    </message>
    <message>
        <source>Apply predefined macro presets — overwrites key settings for the selected button.</source>
        <translation>Apply predefined macro presets — overwrites the settings of Key 0 and Key 1.</translation>
    </message>
    <message>
        <source>— Select a preset —</source>
        <translation>— Select a preset —</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>BT Address</source>
        <translation>BT Address</translation>
    </message>
    <message>
        <source>BLE Power</source>
        <translation>BLE Power</translation>
    </message>
    <message>
        <source>BLE Name</source>
        <translation>BLE Name</translation>
    </message>
    <message>
        <source>* Requires restart to take effect</source>
        <translation>* Requires restart to take effect</translation>
    </message>
    <message>
        <source>Auto Shutdown</source>
        <translation>Auto Shutdown</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>Device Control</source>
        <translation>Device Control</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Shutdown</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Please add at least one animation!</source>
        <translation>Please add at least one animation!</translation>
    </message>
    <message>
        <source>Please add at least one animation effect!</source>
        <translation>Please add at least one animation effect!</translation>
    </message>
    <message>
        <source>info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>No compatible devices found</source>
        <translation>No compatible devices found</translation>
    </message>
    <message>
        <source>Key settings and long text cannot coexist!</source>
        <translation>Key settings and long text cannot coexist!</translation>
    </message>
    <message>
        <source>Download settings successful!</source>
        <translation>Download settings successful!</translation>
    </message>
    <message>
        <source>Download settings failed!</source>
        <translation>Download settings failed!</translation>
    </message>
    <message>
        <source>Please select at least one button before downloading configuration data!</source>
        <translation>Please select at least one button before downloading configuration data!</translation>
    </message>
    <message>
        <source>Opening device failed!</source>
        <translation>Opening device failed!</translation>
    </message>
    <message>
        <source>No permission to open the device (%1)</source>
        <extracomment>tool message</extracomment>
        <translation>No permission to open the device (%1)</translation>
    </message>
    <message>
        <source>The device was found at %1, but this user may not open it.</source>
        <extracomment>tool message</extracomment>
        <translation>The device was found at %1, but this user may not open it.</translation>
    </message>
    <message>
        <source>Install the pttkeys package, which brings the rule that grants access, or run this command once:</source>
        <extracomment>tool message</extracomment>
        <translation>Install the pttkeys package, which brings the rule that grants access, or run this command once:</translation>
    </message>
    <message>
        <source>Then press &quot;Rescan connected devices&quot;.</source>
        <extracomment>tool message</extracomment>
        <translation>Then press &quot;Rescan connected devices&quot;.</translation>
    </message>
    <message>
        <source>Why can&apos;t I connect?</source>
        <extracomment>tool message</extracomment>
        <translation>Why can&apos;t I connect?</translation>
    </message>
    <message>
        <source>Click for help: Why can&apos;t I connect?</source>
        <extracomment>tool message</extracomment>
        <translation>Click for help: Why can&apos;t I connect?</translation>
    </message>
    <message>
        <source>Copy command</source>
        <extracomment>tool message</extracomment>
        <translation>Copy command</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>tool message</extracomment>
        <translation>Close</translation>
    </message>
    <message>
        <source>Command</source>
        <extracomment>tool message</extracomment>
        <translation>Command</translation>
    </message>
    <message>
        <source>Device log</source>
        <extracomment>tool message</extracomment>
        <translation>Device log</translation>
    </message>
    <message>
        <source>Command:</source>
        <extracomment>tool message</extracomment>
        <translation>Command:</translation>
    </message>
    <message>
        <source>All commands</source>
        <extracomment>tool message</extracomment>
        <translation>All commands</translation>
    </message>
    <message>
        <source>Diagnostic lines</source>
        <extracomment>tool message</extracomment>
        <translation>Diagnostic lines</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>tool message</extracomment>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Save…</source>
        <extracomment>tool message</extracomment>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>tool message</extracomment>
        <translation>Time</translation>
    </message>
    <message>
        <source>Direction</source>
        <extracomment>tool message</extracomment>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Bytes</source>
        <extracomment>tool message</extracomment>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>Save the device log</source>
        <extracomment>tool message</extracomment>
        <translation>Save the device log</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <extracomment>tool message</extracomment>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>Device log saved to %1</source>
        <extracomment>tool message</extracomment>
        <translation>Device log saved to %1</translation>
    </message>
    <message>
        <source>Saving the device log to %1 failed</source>
        <extracomment>tool message</extracomment>
        <translation>Saving the device log to %1 failed</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>tool message</extracomment>
        <translation>About</translation>
    </message>
    <message>
        <source>Test the button…</source>
        <extracomment>tool message</extracomment>
        <translation>Test the button…</translation>
    </message>
    <message>
        <source>Test the button</source>
        <extracomment>tool message</extracomment>
        <translation>Test the button</translation>
    </message>
    <message>
        <source>%1 down</source>
        <extracomment>tool message</extracomment>
        <translation>%1 down</translation>
    </message>
    <message>
        <source>%1 up</source>
        <extracomment>tool message</extracomment>
        <translation>%1 up</translation>
    </message>
    <message>
        <source>Wheel %1</source>
        <extracomment>tool message</extracomment>
        <translation>Wheel %1</translation>
    </message>
    <message>
        <source>Pointer to %1, %2</source>
        <extracomment>tool message</extracomment>
        <translation>Pointer to %1, %2</translation>
    </message>
    <message>
        <source>Pointer by %1, %2</source>
        <extracomment>tool message</extracomment>
        <translation>Pointer by %1, %2</translation>
    </message>
    <message>
        <source>Report %1: %2</source>
        <extracomment>tool message</extracomment>
        <translation>Report %1: %2</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <extracomment>tool message</extracomment>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>end of %1</source>
        <extracomment>tool message</extracomment>
        <translation>end of %1</translation>
    </message>
    <message>
        <source>%1, step %2</source>
        <extracomment>tool message</extracomment>
        <translation>%1, step %2</translation>
    </message>
    <message>
        <source>%1, round %2</source>
        <extracomment>tool message</extracomment>
        <translation>%1, round %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>tool message</extracomment>
        <translation>%1 at %2</translation>
    </message>
    <message>
        <source>Differs from %1: %2</source>
        <extracomment>tool message</extracomment>
        <translation>Differs from %1: %2</translation>
    </message>
    <message>
        <source>expected %1, nothing more arrived</source>
        <extracomment>tool message</extracomment>
        <translation>expected %1, nothing more arrived</translation>
    </message>
    <message>
        <source>expected %1, received %2</source>
        <extracomment>tool message</extracomment>
        <translation>expected %1, received %2</translation>
    </message>
    <message>
        <source>%1 came at %2, expected at %3</source>
        <extracomment>tool message</extracomment>
        <translation>%1 came at %2, expected at %3</translation>
    </message>
    <message>
        <source>received %1, which it does not send</source>
        <extracomment>tool message</extracomment>
        <translation>received %1, which it does not send</translation>
    </message>
    <message>
        <source>The work mode of %1 is not known</source>
        <extracomment>tool message</extracomment>
        <translation>The work mode of %1 is not known</translation>
    </message>
    <message>
        <source>%1 (press)</source>
        <extracomment>tool message</extracomment>
        <translation>%1 (press)</translation>
    </message>
    <message>
        <source>%1 (release)</source>
        <extracomment>tool message</extracomment>
        <translation>%1 (release)</translation>
    </message>
    <message>
        <source>%1 (press and release)</source>
        <extracomment>tool message</extracomment>
        <translation>%1 (press and release)</translation>
    </message>
    <message>
        <source>%1 sends nothing</source>
        <extracomment>tool message</extracomment>
        <translation>%1 sends nothing</translation>
    </message>
    <message>
        <source>Nothing received yet</source>
        <extracomment>tool message</extracomment>
        <translation>Nothing received yet</translation>
    </message>
    <message>
        <source>Matches the first %1 rounds of %2</source>
        <extracomment>tool message</extracomment>
        <translation>Matches the first %1 rounds of %2</translation>
    </message>
    <message>
        <source>Matches %1</source>
        <extracomment>tool message</extracomment>
        <translation>Matches %1</translation>
    </message>
    <message>
        <source>What the button sends</source>
        <extracomment>tool message</extracomment>
        <translation>What the button sends</translation>
    </message>
    <message>
        <source>How the chart is worked out</source>
        <extracomment>tool message</extracomment>
        <translation>How the chart is worked out</translation>
    </message>
    <message>
        <source>How the device plays its macros in time is not documented. The chart assumes: a step takes effect at its time and the next follows after its delay; a keyboard step holds exactly its keys until a later step changes them, and when a list ends everything is released; a loop round begins one loop interval after the last one ended; a release while the press macro plays waits for its end; in mode 3 the second press lets the round that plays finish.</source>
        <extracomment>tool message</extracomment>
        <translation>How the device plays its macros in time is not documented. The chart assumes: a step takes effect at its time and the next follows after its delay; a keyboard step holds exactly its keys until a later step changes them, and when a list ends everything is released; a loop round begins one loop interval after the last one ended; a release while the press macro plays waits for its end; in mode 3 the second press lets the round that plays finish.</translation>
    </message>
    <message>
        <source>Press again after</source>
        <extracomment>tool message</extracomment>
        <translation>Press again after</translation>
    </message>
    <message>
        <source>Hold for</source>
        <extracomment>tool message</extracomment>
        <translation>Hold for</translation>
    </message>
    <message>
        <source>Timeline of %1</source>
        <extracomment>tool message</extracomment>
        <translation>Timeline of %1</translation>
    </message>
    <message>
        <source>The list beside it names every event.</source>
        <extracomment>tool message</extracomment>
        <translation>The list beside it names every event.</translation>
    </message>
    <message>
        <source>Events of %1</source>
        <extracomment>tool message</extracomment>
        <translation>Events of %1</translation>
    </message>
    <message>
        <source>The macros of %1 have not been read yet.</source>
        <extracomment>tool message</extracomment>
        <translation>The macros of %1 have not been read yet.</translation>
    </message>
    <message>
        <source>Only the first %1 loop rounds are shown.</source>
        <extracomment>tool message</extracomment>
        <translation>Only the first %1 loop rounds are shown.</translation>
    </message>
    <message>
        <source>%1 pressed</source>
        <extracomment>tool message</extracomment>
        <translation>%1 pressed</translation>
    </message>
    <message>
        <source>%1 released</source>
        <extracomment>tool message</extracomment>
        <translation>%1 released</translation>
    </message>
    <message>
        <source>This window shows what this computer receives, from the button or from any keyboard or mouse. While it is open, keys go to this list and nowhere else. Press Escape twice within a second to close it. Pointer moves and raw reports are listed but not compared; times may differ by up to %1 ms.</source>
        <extracomment>tool message</extracomment>
        <translation>This window shows what this computer receives, from the button or from any keyboard or mouse. While it is open, keys go to this list and nowhere else. Press Escape twice within a second to close it. Pointer moves and raw reports are listed but not compared; times may differ by up to %1 ms.</translation>
    </message>
    <message>
        <source>Press the button, or click, scroll and move the pointer here</source>
        <extracomment>tool message</extracomment>
        <translation>Press the button, or click, scroll and move the pointer here</translation>
    </message>
    <message>
        <source>Received events</source>
        <extracomment>tool message</extracomment>
        <translation>Received events</translation>
    </message>
    <message>
        <source>Compare with</source>
        <extracomment>tool message</extracomment>
        <translation>Compare with</translation>
    </message>
    <message>
        <source>Simulated device:</source>
        <extracomment>tool message</extracomment>
        <translation>Simulated device:</translation>
    </message>
    <message>
        <source>Press %1</source>
        <extracomment>tool message</extracomment>
        <translation>Press %1</translation>
    </message>
    <message>
        <source>Release %1</source>
        <extracomment>tool message</extracomment>
        <translation>Release %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>tool message</extracomment>
        <translation>Clear</translation>
    </message>
    <message>
        <source>%1 (simulated)</source>
        <extracomment>tool message</extracomment>
        <translation>%1 (simulated)</translation>
    </message>
    <message>
        <source>Reading what %1 sends…</source>
        <extracomment>tool message</extracomment>
        <translation>Reading what %1 sends…</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>tool message</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Qt %1</source>
        <extracomment>tool message</extracomment>
        <translation>Qt %1</translation>
    </message>
    <message>
        <source>hidapi %1</source>
        <extracomment>tool message</extracomment>
        <translation>hidapi %1</translation>
    </message>
    <message>
        <source>No device connected</source>
        <extracomment>tool message</extracomment>
        <translation>No device connected</translation>
    </message>
    <message>
        <source>Only one program can talk to the device at a time. It opens here by itself as soon as the other program lets go of it.</source>
        <extracomment>tool message</extracomment>
        <translation>Only one program can talk to the device at a time. It opens here by itself as soon as the other program lets go of it.</translation>
    </message>
    <message>
        <source>Connected device: %1</source>
        <extracomment>tool message</extracomment>
        <translation>Connected device: %1</translation>
    </message>
    <message>
        <source>USB id %1:%2, usage page 0x%3</source>
        <extracomment>tool message</extracomment>
        <translation>USB id %1:%2, usage page 0x%3</translation>
    </message>
    <message>
        <source>Node: %1</source>
        <extracomment>tool message</extracomment>
        <translation>Node: %1</translation>
    </message>
    <message>
        <source>Product type %1, %2 buttons, %3 macro slots</source>
        <extracomment>tool message</extracomment>
        <translation>Product type %1, %2 buttons, %3 macro slots</translation>
    </message>
    <message>
        <source>Product type %1</source>
        <extracomment>tool message</extracomment>
        <translation>Product type %1</translation>
    </message>
    <message>
        <source>No matching device is attached.</source>
        <extracomment>tool message</extracomment>
        <translation>No matching device is attached.</translation>
    </message>
    <message>
        <source>The device at %1 opens normally.</source>
        <extracomment>tool message</extracomment>
        <translation>The device at %1 opens normally.</translation>
    </message>
    <message>
        <source>The device at %1 cannot be opened: %2</source>
        <extracomment>tool message</extracomment>
        <translation>The device at %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>RGB settings read successfully!</source>
        <translation>RGB settings read successfully!</translation>
    </message>
    <message>
        <source>RGB settings read failed!</source>
        <translation>RGB settings read failed!</translation>
    </message>
    <message>
        <source>RGB settings written successfully!</source>
        <translation>RGB settings written successfully!</translation>
    </message>
    <message>
        <source>RGB settings write failed!</source>
        <translation>RGB settings write failed!</translation>
    </message>
    <message>
        <source>Macro settings read successfully!</source>
        <translation>Macro settings read successfully!</translation>
    </message>
    <message>
        <source>Macro settings read failed!</source>
        <translation>Macro settings read failed!</translation>
    </message>
    <message>
        <source>Macro settings written successfully!</source>
        <translation>Macro settings written successfully!</translation>
    </message>
    <message>
        <source>Macro settings write failed!</source>
        <translation>Macro settings write failed!</translation>
    </message>
    <message>
        <source>key_mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>key_vol_up</source>
        <translation>Vol+</translation>
    </message>
    <message>
        <source>key_vol_down</source>
        <translation>Vol-</translation>
    </message>
    <message>
        <source>key_next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>key_prev</source>
        <translation>Prev</translation>
    </message>
    <message>
        <source>key_play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>key_stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>key_mypc</source>
        <translation>MyPC</translation>
    </message>
    <message>
        <source>key_calc</source>
        <translation>Calc</translation>
    </message>
    <message>
        <source>key_player</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>key_email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>key_browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>key_search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>key_back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>key_fwd</source>
        <translation>Fwd</translation>
    </message>
    <message>
        <source>key_refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>key_fav</source>
        <translation>Fav</translation>
    </message>
    <message>
        <source>Request cancelled!</source>
        <translation>Request cancelled!</translation>
    </message>
    <message>
        <source>Connection timeout!</source>
        <translation>Connection timeout!</translation>
    </message>
    <message>
        <source>Receive timeout!</source>
        <translation>Receive timeout!</translation>
    </message>
    <message>
        <source>Send timeout!</source>
        <translation>Send timeout!</translation>
    </message>
    <message>
        <source>Connection problem!</source>
        <translation>Connection problem!</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>Something went wrong!</translation>
    </message>
    <message>
        <source>Bad request</source>
        <translation>Bad request</translation>
    </message>
    <message>
        <source>Api Url Incorrect</source>
        <translation>Api Url Incorrect</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>Internal Server Error</translation>
    </message>
    <message>
        <source>change_theme</source>
        <translation>Change theme</translation>
    </message>
    <message>
        <source>change_language</source>
        <translation>Change language</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>Oops!</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>Okay</translation>
    </message>
    <message>
        <source>refresh!</source>
        <translation>refresh!</translation>
    </message>
    <message>
        <source>Empty or No data!</source>
        <translation>Empty or No data!</translation>
    </message>
    <message>
        <source>Texts can only hold Latin characters (up to U+00FF); use Hex for other bytes.</source>
        <extracomment>tool message</extracomment>
        <translation>Texts can only hold Latin characters (up to U+00FF); use Hex for other bytes.</translation>
    </message>
    <message>
        <source>PTT Key Configuration</source>
        <extracomment>tool message</extracomment>
        <translation>PTT Key Configuration</translation>
    </message>
    <message>
        <source>Interval per round</source>
        <extracomment>tool message</extracomment>
        <translation>Interval per round</translation>
    </message>
    <message>
        <source>Loop count</source>
        <extracomment>tool message</extracomment>
        <translation>Loop count</translation>
    </message>
    <message>
        <source>ms</source>
        <extracomment>tool message</extracomment>
        <translation>ms</translation>
    </message>
    <message>
        <source>sec</source>
        <extracomment>tool message</extracomment>
        <translation>sec</translation>
    </message>
    <message>
        <source>x</source>
        <extracomment>tool message</extracomment>
        <translation>x</translation>
    </message>
    <message>
        <source>The screen size is unknown, so no screen position can be captured.</source>
        <extracomment>tool message</extracomment>
        <translation>The screen size is unknown, so no screen position can be captured.</translation>
    </message>
    <message>
        <source>The X display cannot be opened, so no screen position can be captured.</source>
        <extracomment>tool message</extracomment>
        <translation>The X display cannot be opened, so no screen position can be captured.</translation>
    </message>
    <message>
        <source>Capturing a screen position needs an X11 or Windows session; this session does not let a program read the pointer outside its own windows.</source>
        <extracomment>tool message</extracomment>
        <translation>Capturing a screen position needs an X11 or Windows session; this session does not let a program read the pointer outside its own windows.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <extracomment>tool message</extracomment>
        <translation>Remove %1</translation>
    </message>
    <message>
        <source>Capturing a screen position is not available in this window.</source>
        <extracomment>tool message</extracomment>
        <translation>Capturing a screen position is not available in this window.</translation>
    </message>
    <message>
        <source>Press step %1</source>
        <extracomment>tool message</extracomment>
        <translation>Press step %1</translation>
    </message>
    <message>
        <source>Release step %1</source>
        <extracomment>tool message</extracomment>
        <translation>Release step %1</translation>
    </message>
    <message>
        <source>%1 slot</source>
        <extracomment>tool message</extracomment>
        <translation>%1 slot</translation>
    </message>
    <message>
        <source>%1 kind</source>
        <extracomment>tool message</extracomment>
        <translation>%1 kind</translation>
    </message>
    <message>
        <source>%1 delay</source>
        <extracomment>tool message</extracomment>
        <translation>%1 delay</translation>
    </message>
    <message>
        <source>%1 delete</source>
        <extracomment>tool message</extracomment>
        <translation>%1 delete</translation>
    </message>
    <message>
        <source>Choose the colour for %1</source>
        <extracomment>tool message</extracomment>
        <translation>Choose the colour for %1</translation>
    </message>
    <message>
        <source>Write the colour for %1 to the device</source>
        <extracomment>tool message</extracomment>
        <translation>Write the colour for %1 to the device</translation>
    </message>
    <message>
        <source>滚轮上下 — 刷抖音</source>
        <extracomment>tool message</extracomment>
        <translation>Wheel up/down — short-video apps</translation>
    </message>
    <message>
        <source>模拟鼠标滚轮，适用于安卓抖音等短视频上下滑动</source>
        <extracomment>tool message</extracomment>
        <translation>Emulates the mouse wheel to swipe up and down in Android short-video apps</translation>
    </message>
    <message>
        <source>侧键上下 — 苹果抖音</source>
        <extracomment>tool message</extracomment>
        <translation>Side buttons up/down — short videos on iOS</translation>
    </message>
    <message>
        <source>模拟鼠标侧键，需在iOS辅助触控中设置自定义按钮</source>
        <extracomment>tool message</extracomment>
        <translation>Emulates the mouse side buttons; needs custom buttons set up in the iOS assistive touch settings</translation>
    </message>
    <message>
        <source>需设置: 辅助触控→设备→自定义按钮→键盘按键设为滚动</source>
        <extracomment>tool message</extracomment>
        <translation>Setup: Assistive touch → Devices → Custom buttons → set the keyboard keys to Scroll</translation>
    </message>
    <message>
        <source>音量加减 — 拍照/翻页</source>
        <extracomment>tool message</extracomment>
        <translation>Volume +/− — camera shutter / page turning</translation>
    </message>
    <message>
        <source>模拟音量±键，可用于拍照或部分安卓软件翻页</source>
        <extracomment>tool message</extracomment>
        <translation>Emulates the volume ± keys, to take photos or turn pages in some Android apps</translation>
    </message>
    <message>
        <source>左右方向 — 微信阅读</source>
        <extracomment>tool message</extracomment>
        <translation>Left/right arrows — e-book reading</translation>
    </message>
    <message>
        <source>发送← →方向键，适用于微信阅读、电子书翻页</source>
        <extracomment>tool message</extracomment>
        <translation>Sends the ← → arrow keys, to turn pages in reading apps and e-books</translation>
    </message>
    <message>
        <source>上下方向键</source>
        <extracomment>tool message</extracomment>
        <translation>Up/down arrow keys</translation>
    </message>
    <message>
        <source>发送↑ ↓方向键，适用于列表滚动、菜单导航</source>
        <extracomment>tool message</extracomment>
        <translation>Sends the ↑ ↓ arrow keys, to scroll lists and move through menus</translation>
    </message>
    <message>
        <source>上一曲/下一曲 — 媒体控制</source>
        <extracomment>tool message</extracomment>
        <translation>Previous/next track — media control</translation>
    </message>
    <message>
        <source>模拟媒体播放器上一首/下一首按键</source>
        <extracomment>tool message</extracomment>
        <translation>Emulates the media player's previous/next track keys</translation>
    </message>
    <message>
        <source>复制/粘贴 — Ctrl+C/V</source>
        <extracomment>tool message</extracomment>
        <translation>Copy/paste — Ctrl+C/V</translation>
    </message>
    <message>
        <source>模拟键盘复制Ctrl+C与粘贴Ctrl+V</source>
        <extracomment>tool message</extracomment>
        <translation>Emulates the keyboard's copy (Ctrl+C) and paste (Ctrl+V)</translation>
    </message>
    <message>
        <source>安卓连点器 — 鼠标连点</source>
        <extracomment>tool message</extracomment>
        <translation>Android auto-clicker — mouse clicks</translation>
    </message>
    <message>
        <source>模式3循环发送，适用于游戏连击</source>
        <extracomment>tool message</extracomment>
        <translation>Mode 3 sends in a loop, for rapid clicks in games</translation>
    </message>
    <message>
        <source>注: 需同时声明绝对鼠标和相对鼠标</source>
        <extracomment>tool message</extracomment>
        <translation>Note: the device must declare both the absolute and the relative mouse</translation>
    </message>
    <message>
        <source>苹果连点器 — 鼠标连点</source>
        <extracomment>tool message</extracomment>
        <translation>iOS auto-clicker — mouse clicks</translation>
    </message>
    <message>
        <source>Apply %1</source>
        <extracomment>tool message</extracomment>
        <translation>Apply %1</translation>
    </message>
    <message>
        <source>Applying…</source>
        <extracomment>tool message</extracomment>
        <translation>Applying…</translation>
    </message>
    <message>
        <source>Applying %1</source>
        <extracomment>tool message</extracomment>
        <translation>Applying %1</translation>
    </message>
    <message>
        <source>Restart command sent!</source>
        <extracomment>tool message</extracomment>
        <translation>Restart command sent!</translation>
    </message>
    <message>
        <source>Restart failed!</source>
        <extracomment>tool message</extracomment>
        <translation>Restart failed!</translation>
    </message>
    <message>
        <source>Shutdown command sent!</source>
        <extracomment>tool message</extracomment>
        <translation>Shutdown command sent!</translation>
    </message>
    <message>
        <source>Shutdown failed!</source>
        <extracomment>tool message</extracomment>
        <translation>Shutdown failed!</translation>
    </message>
    <message>
        <source>Settings read successfully!</source>
        <extracomment>tool message</extracomment>
        <translation>Settings read successfully!</translation>
    </message>
    <message>
        <source>Read settings failed!</source>
        <extracomment>tool message</extracomment>
        <translation>Read settings failed!</translation>
    </message>
    <message>
        <source>Device status: Not responding</source>
        <extracomment>tool message</extracomment>
        <translation>Device status: Not responding</translation>
    </message>
    <message>
        <source>Sent, but the device did not answer!</source>
        <extracomment>tool message</extracomment>
        <translation>Sent, but the device did not answer!</translation>
    </message>
    <message>
        <source>Device type</source>
        <extracomment>tool message</extracomment>
        <translation>Device type</translation>
    </message>
    <message>
        <source>Interface language</source>
        <extracomment>tool message</extracomment>
        <translation>Interface language</translation>
    </message>
    <message>
        <source>Save current settings to device (BLE Power)</source>
        <extracomment>tool message</extracomment>
        <translation>Save current settings to device (BLE Power)</translation>
    </message>
    <message>
        <source>Save current settings to device (BLE Name)</source>
        <extracomment>tool message</extracomment>
        <translation>Save current settings to device (BLE Name)</translation>
    </message>
    <message>
        <source>Save current settings to device (Auto Shutdown)</source>
        <extracomment>tool message</extracomment>
        <translation>Save current settings to device (Auto Shutdown)</translation>
    </message>
    <message>
        <source>Device status: Connected (demo)</source>
        <extracomment>tool message</extracomment>
        <translation>Device status: Connected (demo)</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>tool message</extracomment>
        <translation>Undo</translation>
    </message>
    <message>
        <source>The previous settings are back.</source>
        <extracomment>tool message</extracomment>
        <translation>The previous settings are back.</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <extracomment>tool message</extracomment>
        <translation>Unsaved changes</translation>
    </message>
    <message>
        <source>Applied, not stored</source>
        <extracomment>tool message</extracomment>
        <translation>Applied, not stored</translation>
    </message>
    <message>
        <source>Save all changes</source>
        <extracomment>tool message</extracomment>
        <translation>Save all changes</translation>
    </message>
    <message>
        <source>All changes saved: %1.</source>
        <extracomment>tool message</extracomment>
        <translation>All changes saved: %1.</translation>
    </message>
    <message>
        <source>Not saved: %1. The rest was saved.</source>
        <extracomment>tool message</extracomment>
        <translation>Not saved: %1. The rest was saved.</translation>
    </message>
    <message>
        <source>Save settings failed! Not saved: %1.</source>
        <extracomment>tool message</extracomment>
        <translation>Save settings failed! Not saved: %1.</translation>
    </message>
    <message>
        <source>Nothing saved: no device is connected.</source>
        <extracomment>tool message</extracomment>
        <translation>Nothing saved: no device is connected.</translation>
    </message>
    <message>
        <source>Nothing saved: the macros of %1 are still being read.</source>
        <extracomment>tool message</extracomment>
        <translation>Nothing saved: the macros of %1 are still being read.</translation>
    </message>
    <message>
        <source>Nothing saved: this panel cannot be saved now.</source>
        <extracomment>tool message</extracomment>
        <translation>Nothing saved: this panel cannot be saved now.</translation>
    </message>
    <message>
        <source>work mode</source>
        <extracomment>tool message</extracomment>
        <translation>work mode</translation>
    </message>
    <message>
        <source>lighting mode</source>
        <extracomment>tool message</extracomment>
        <translation>lighting mode</translation>
    </message>
    <message>
        <source>colour</source>
        <extracomment>tool message</extracomment>
        <translation>colour</translation>
    </message>
    <message>
        <source>brightness</source>
        <extracomment>tool message</extracomment>
        <translation>brightness</translation>
    </message>
    <message>
        <source>lighting speed</source>
        <extracomment>tool message</extracomment>
        <translation>lighting speed</translation>
    </message>
    <message>
        <source>Bluetooth name</source>
        <extracomment>tool message</extracomment>
        <translation>Bluetooth name</translation>
    </message>
    <message>
        <source>Bluetooth power</source>
        <extracomment>tool message</extracomment>
        <translation>Bluetooth power</translation>
    </message>
    <message>
        <source>auto-shutdown</source>
        <extracomment>tool message</extracomment>
        <translation>auto-shutdown</translation>
    </message>
    <message>
        <source>macros</source>
        <extracomment>tool message</extracomment>
        <translation>macros</translation>
    </message>
    <message>
        <source>press macro, step %1</source>
        <extracomment>tool message</extracomment>
        <translation>press macro, step %1</translation>
    </message>
    <message>
        <source>release macro, step %1</source>
        <extracomment>tool message</extracomment>
        <translation>release macro, step %1</translation>
    </message>
    <message>
        <source>%1: the device did not answer the read-back</source>
        <extracomment>tool message</extracomment>
        <translation>%1: the device did not answer the read-back</translation>
    </message>
    <message>
        <source>%1: the device reports another step than was written</source>
        <extracomment>tool message</extracomment>
        <translation>%1: the device reports another step than was written</translation>
    </message>
    <message>
        <source>%1: written %2, the device reports %3</source>
        <extracomment>tool message</extracomment>
        <translation>%1: written %2, the device reports %3</translation>
    </message>
    <message>
        <source>Cut: the device holds more of this name, from a character this tool cannot show. Copies and undo leave the name as it is unless you change it.</source>
        <extracomment>tool message</extracomment>
        <translation>Cut: the device holds more of this name, from a character this tool cannot show. Copies and undo leave the name as it is unless you change it.</translation>
    </message>
    <message>
        <source>Discard unsaved changes?</source>
        <extracomment>tool message</extracomment>
        <translation>Discard unsaved changes?</translation>
    </message>
    <message>
        <source>Discard</source>
        <extracomment>tool message</extracomment>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Save all</source>
        <extracomment>tool message</extracomment>
        <translation>Save all</translation>
    </message>
    <message>
        <source>These unsaved changes will be lost: %1</source>
        <extracomment>tool message</extracomment>
        <translation>These unsaved changes will be lost: %1</translation>
    </message>
    <message>
        <source>device settings</source>
        <extracomment>tool message</extracomment>
        <translation>device settings</translation>
    </message>
    <message>
        <source>last written by this tool</source>
        <extracomment>tool message</extracomment>
        <translation>last written by this tool</translation>
    </message>
    <message>
        <source>not known</source>
        <extracomment>tool message</extracomment>
        <translation>not known</translation>
    </message>
    <message>
        <source>not yet sent to the device</source>
        <extracomment>tool message</extracomment>
        <translation>not yet sent to the device</translation>
    </message>
    <message>
        <source>The device cannot report these colours: shown are the ones this tool last wrote to it.</source>
        <extracomment>tool message</extracomment>
        <translation>The device cannot report these colours: shown are the ones this tool last wrote to it.</translation>
    </message>
    <message>
        <source>The device cannot report these colours, and this tool has not written any to it: they are not known.</source>
        <extracomment>tool message</extracomment>
        <translation>The device cannot report these colours, and this tool has not written any to it: they are not known.</translation>
    </message>
    <message>
        <source>The device cannot report these colours, and the ones chosen here are not yet written to it.</source>
        <extracomment>tool message</extracomment>
        <translation>The device cannot report these colours, and the ones chosen here are not yet written to it.</translation>
    </message>
    <message>
        <source>Taking a snapshot of the device…</source>
        <extracomment>tool message</extracomment>
        <translation>Taking a snapshot of the device…</translation>
    </message>
    <message>
        <source>So are the loop values and status colours this tool last wrote.</source>
        <extracomment>tool message</extracomment>
        <translation>So are the loop values and status colours this tool last wrote.</translation>
    </message>
    <message>
        <source>So are the loop values this tool last wrote; the status colours were not known and were not restored.</source>
        <extracomment>tool message</extracomment>
        <translation>So are the loop values this tool last wrote; the status colours were not known and were not restored.</translation>
    </message>
    <message>
        <source>So are the status colours this tool last wrote; the loop values were not known and were not restored.</source>
        <extracomment>tool message</extracomment>
        <translation>So are the status colours this tool last wrote; the loop values were not known and were not restored.</translation>
    </message>
    <message>
        <source>The loop values and status colours were not known and were not restored.</source>
        <extracomment>tool message</extracomment>
        <translation>The loop values and status colours were not known and were not restored.</translation>
    </message>
    <message>
        <source>Undo failed!</source>
        <extracomment>tool message</extracomment>
        <translation>Undo failed!</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <extracomment>tool message</extracomment>
        <translation>Dismiss</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <extracomment>tool message</extracomment>
        <translation>Nothing to undo.</translation>
    </message>
    <message>
        <source>Preset &quot;%1&quot; written to Key 0 and Key 1.</source>
        <extracomment>tool message</extracomment>
        <translation>Preset &quot;%1&quot; written to Key 0 and Key 1.</translation>
    </message>
    <message>
        <source>Switch the device off? It stops working until it is switched on again.</source>
        <extracomment>tool message</extracomment>
        <translation>Switch the device off? It stops working until it is switched on again.</translation>
    </message>
    <message>
        <source>Every button loses its work mode, loop values, macros and lighting; the device loses its status colours, auto-shutdown time, Bluetooth name and transmit power.</source>
        <extracomment>tool message</extracomment>
        <translation>Every button loses its work mode, loop values, macros and lighting; the device loses its status colours, auto-shutdown time, Bluetooth name and transmit power.</translation>
    </message>
    <message>
        <source>A snapshot of the present settings is kept first: &quot;Undo&quot; or &quot;Restore a snapshot…&quot; brings them back.</source>
        <extracomment>tool message</extracomment>
        <translation>A snapshot of the present settings is kept first: &quot;Undo&quot; or &quot;Restore a snapshot…&quot; brings them back.</translation>
    </message>
    <message>
        <source>%1: colour #%2 sent to the device. It is not stored yet: &quot;Write All&quot; stores it.</source>
        <extracomment>tool message</extracomment>
        <translation>%1: colour #%2 sent to the device. It is not stored yet: &quot;Write All&quot; stores it.</translation>
    </message>
    <message>
        <source>Sending the colour failed!</source>
        <extracomment>tool message</extracomment>
        <translation>Sending the colour failed!</translation>
    </message>
    <message>
        <source>The connected device has %1 buttons; its settings are on &quot;%2&quot;. The &quot;%3&quot; screen is for older one-assignment devices and cannot show or change this one. Show it anyway?</source>
        <extracomment>tool message</extracomment>
        <translation>The connected device has %1 buttons; its settings are on &quot;%2&quot;. The &quot;%3&quot; screen is for older one-assignment devices and cannot show or change this one. Show it anyway?</translation>
    </message>
    <message>
        <source>before a preset</source>
        <extracomment>tool message</extracomment>
        <translation>before a preset</translation>
    </message>
    <message>
        <source>before a factory reset</source>
        <extracomment>tool message</extracomment>
        <translation>before a factory reset</translation>
    </message>
    <message>
        <source>before a profile was applied</source>
        <extracomment>tool message</extracomment>
        <translation>before a profile was applied</translation>
    </message>
    <message>
        <source>before a snapshot was restored</source>
        <extracomment>tool message</extracomment>
        <translation>before a snapshot was restored</translation>
    </message>
    <message>
        <source>No snapshot has been kept yet.</source>
        <extracomment>tool message</extracomment>
        <translation>No snapshot has been kept yet.</translation>
    </message>
    <message>
        <source>Choose the settings to put back on the device:</source>
        <extracomment>tool message</extracomment>
        <translation>Choose the settings to put back on the device:</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <extracomment>tool message</extracomment>
        <translation>Snapshots</translation>
    </message>
    <message>
        <source>%1 steps</source>
        <extracomment>tool message</extracomment>
        <translation>%1 steps</translation>
    </message>
    <message>
        <source>%1 other steps</source>
        <extracomment>tool message</extracomment>
        <translation>%1 other steps</translation>
    </message>
    <message>
        <source>Lighting effect</source>
        <extracomment>tool message</extracomment>
        <translation>Lighting effect</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; to the device changes these settings:</source>
        <extracomment>tool message</extracomment>
        <translation>Writing &quot;%1&quot; to the device changes these settings:</translation>
    </message>
    <message>
        <source>Changes</source>
        <extracomment>tool message</extracomment>
        <translation>Changes</translation>
    </message>
    <message>
        <source>A snapshot of the present settings is kept first, so this can be undone.</source>
        <extracomment>tool message</extracomment>
        <translation>A snapshot of the present settings is kept first, so this can be undone.</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; written to the device.</source>
        <extracomment>tool message</extracomment>
        <translation>Profile &quot;%1&quot; written to the device.</translation>
    </message>
    <message>
        <source>Snapshot &quot;%1&quot; put back on the device.</source>
        <extracomment>tool message</extracomment>
        <translation>Snapshot &quot;%1&quot; put back on the device.</translation>
    </message>
    <message>
        <source>The device did not give its settings; nothing was written.</source>
        <extracomment>tool message</extracomment>
        <translation>The device did not give its settings; nothing was written.</translation>
    </message>
    <message>
        <source>The device already holds these settings; nothing was written.</source>
        <extracomment>tool message</extracomment>
        <translation>The device already holds these settings; nothing was written.</translation>
    </message>
    <message>
        <source>The profile was not applied. %1: %2</source>
        <extracomment>tool message</extracomment>
        <translation>The profile was not applied. %1: %2</translation>
    </message>
    <message>
        <source>missing</source>
        <extracomment>tool message</extracomment>
        <translation>missing</translation>
    </message>
    <message>
        <source>must be a whole number, not %1</source>
        <extracomment>tool message</extracomment>
        <translation>must be a whole number, not %1</translation>
    </message>
    <message>
        <source>must be %1..%2, not %3</source>
        <extracomment>tool message</extracomment>
        <translation>must be %1..%2, not %3</translation>
    </message>
    <message>
        <source>must be text, not %1</source>
        <extracomment>tool message</extracomment>
        <translation>must be text, not %1</translation>
    </message>
    <message>
        <source>must be an object, not %1</source>
        <extracomment>tool message</extracomment>
        <translation>must be an object, not %1</translation>
    </message>
    <message>
        <source>must be a list, not %1</source>
        <extracomment>tool message</extracomment>
        <translation>must be a list, not %1</translation>
    </message>
    <message>
        <source>must be a colour written #RRGGBB, not &quot;%1&quot;</source>
        <extracomment>tool message</extracomment>
        <translation>must be a colour written #RRGGBB, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>holds %1 steps; the device has %2 slots per macro</source>
        <extracomment>tool message</extracomment>
        <translation>holds %1 steps; the device has %2 slots per macro</translation>
    </message>
    <message>
        <source>must hold 0..%1 bytes, not %2</source>
        <extracomment>tool message</extracomment>
        <translation>must hold 0..%1 bytes, not %2</translation>
    </message>
    <message>
        <source>must be a byte, -128..255</source>
        <extracomment>tool message</extracomment>
        <translation>must be a byte, -128..255</translation>
    </message>
    <message>
        <source>must be &quot;%1&quot;: this is not a pttkeys profile</source>
        <extracomment>tool message</extracomment>
        <translation>must be &quot;%1&quot;: this is not a pttkeys profile</translation>
    </message>
    <message>
        <source>%1 is newer than this pttkeys reads (%2); update pttkeys</source>
        <extracomment>tool message</extracomment>
        <translation>%1 is newer than this pttkeys reads (%2); update pttkeys</translation>
    </message>
    <message>
        <source>holds %1 buttons but device.buttonCount is %2</source>
        <extracomment>tool message</extracomment>
        <translation>holds %1 buttons but device.buttonCount is %2</translation>
    </message>
    <message>
        <source>the profile is for %1 buttons; this device has %2</source>
        <extracomment>tool message</extracomment>
        <translation>the profile is for %1 buttons; this device has %2</translation>
    </message>
    <message>
        <source>the profile is for %1 macro slots; this device has %2</source>
        <extracomment>tool message</extracomment>
        <translation>the profile is for %1 macro slots; this device has %2</translation>
    </message>
    <message>
        <source>null</source>
        <extracomment>tool message</extracomment>
        <translation>null</translation>
    </message>
    <message>
        <source>true/false</source>
        <extracomment>tool message</extracomment>
        <translation>true/false</translation>
    </message>
    <message>
        <source>a number</source>
        <extracomment>tool message</extracomment>
        <translation>a number</translation>
    </message>
    <message>
        <source>text</source>
        <extracomment>tool message</extracomment>
        <translation>text</translation>
    </message>
    <message>
        <source>a list</source>
        <extracomment>tool message</extracomment>
        <translation>a list</translation>
    </message>
    <message>
        <source>an object</source>
        <extracomment>tool message</extracomment>
        <translation>an object</translation>
    </message>
    <message>
        <source>nothing</source>
        <extracomment>tool message</extracomment>
        <translation>nothing</translation>
    </message>
    <message>
        <source>Profiles (*.json)</source>
        <extracomment>tool message</extracomment>
        <translation>Profiles (*.json)</translation>
    </message>
    <message>
        <source>Export profile…</source>
        <extracomment>tool message</extracomment>
        <translation>Export profile…</translation>
    </message>
    <message>
        <source>Import profile…</source>
        <extracomment>tool message</extracomment>
        <translation>Import profile…</translation>
    </message>
    <message>
        <source>Restore a snapshot…</source>
        <extracomment>tool message</extracomment>
        <translation>Restore a snapshot…</translation>
    </message>
    <message>
        <source>Reading the device…</source>
        <extracomment>tool message</extracomment>
        <translation>Reading the device…</translation>
    </message>
    <message>
        <source>Writing the profile to the device…</source>
        <extracomment>tool message</extracomment>
        <translation>Writing the profile to the device…</translation>
    </message>
    <message>
        <source>This file is not a valid profile.</source>
        <extracomment>tool message</extracomment>
        <translation>This file is not a valid profile.</translation>
    </message>
    <message>
        <source>The profile was not applied, wrong field: </source>
        <extracomment>tool message</extracomment>
        <translation>The profile was not applied, wrong field: </translation>
    </message>
    <message>
        <source>Profile exported.</source>
        <extracomment>tool message</extracomment>
        <translation>Profile exported.</translation>
    </message>
    <message>
        <source>Export failed!</source>
        <extracomment>tool message</extracomment>
        <translation>Export failed!</translation>
    </message>
    <message>
        <source>Profile applied.</source>
        <extracomment>tool message</extracomment>
        <translation>Profile applied.</translation>
    </message>
    <message>
        <source>Written, but the device reports other values for: </source>
        <extracomment>tool message</extracomment>
        <translation>Written, but the device reports other values for: </translation>
    </message>
    <message>
        <source>Writing the profile failed!</source>
        <extracomment>tool message</extracomment>
        <translation>Writing the profile failed!</translation>
    </message>
    <message>
        <source>Name saved. The device restarts to use it.</source>
        <extracomment>tool message</extracomment>
        <translation>Name saved. The device restarts to use it.</translation>
    </message>
    <message>
        <source>Name saved as "%1", the part of it the device can store (ASCII letters, digits and signs, at most 29). The device restarts to use it.</source>
        <extracomment>tool message</extracomment>
        <translation>Name saved as "%1", the part of it the device can store (ASCII letters, digits and signs, at most 29). The device restarts to use it.</translation>
    </message>
    <message>
        <source>BLE power saved. The device restarts to use it.</source>
        <extracomment>tool message</extracomment>
        <translation>BLE power saved. The device restarts to use it.</translation>
    </message>
    <message>
        <source>After the restart the device reports BLE power %1, not %2.</source>
        <extracomment>tool message</extracomment>
        <translation>After the restart the device reports BLE power %1, not %2.</translation>
    </message>
    <message>
        <source>After the restart the device reports the name &quot;%1&quot;, not &quot;%2&quot;.</source>
        <extracomment>tool message</extracomment>
        <translation>After the restart the device reports the name &quot;%1&quot;, not &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Saved. The device restarts, but it did not answer afterwards, so what it kept is not known.</source>
        <extracomment>tool message</extracomment>
        <translation>Saved. The device restarts, but it did not answer afterwards, so what it kept is not known.</translation>
    </message>
    <message>
        <source>No device is attached that pttkeys knows: it looks for USB vendor id %1 with product id %2 or %3, over USB or Bluetooth.</source>
        <extracomment>tool message</extracomment>
        <translation>No device is attached that pttkeys knows: it looks for USB vendor id %1 with product id %2 or %3, over USB or Bluetooth.</translation>
    </message>
    <message>
        <source>Check the cable, or that the device is switched on and paired over Bluetooth.</source>
        <extracomment>tool message</extracomment>
        <translation>Check the cable, or that the device is switched on and paired over Bluetooth.</translation>
    </message>
    <message>
        <source>In a terminal, %1 should list the device and %2 should show its nodes.</source>
        <extracomment>tool message</extracomment>
        <translation>In a terminal, %1 should list the device and %2 should show its nodes.</translation>
    </message>
    <message>
        <source>If the nodes are there but belong to root, install the pttkeys package, which brings the rule that grants access, or run this command once:</source>
        <extracomment>tool message</extracomment>
        <translation>If the nodes are there but belong to root, install the pttkeys package, which brings the rule that grants access, or run this command once:</translation>
    </message>
    <message>
        <source>Then unplug the device, plug it in again and press &quot;Rescan connected devices&quot;.</source>
        <extracomment>tool message</extracomment>
        <translation>Then unplug the device, plug it in again and press &quot;Rescan connected devices&quot;.</translation>
    </message>
    <message>
        <source>Connect the push-to-talk button with its USB cable, or switch it on and pair it over Bluetooth, then rescan. If it is attached but does not show up, your user may not be allowed to open it: &quot;Why can&apos;t I connect?&quot; says what to check. &quot;Try the demo&quot; starts pttkeys again on an emulated device.</source>
        <extracomment>tool message</extracomment>
        <translation>Connect the push-to-talk button with its USB cable, or switch it on and pair it over Bluetooth, then rescan. If it is attached but does not show up, your user may not be allowed to open it: &quot;Why can&apos;t I connect?&quot; says what to check. &quot;Try the demo&quot; starts pttkeys again on an emulated device.</translation>
    </message>
    <message>
        <source>Rescan</source>
        <extracomment>tool message</extracomment>
        <translation>Rescan</translation>
    </message>
    <message>
        <source>Try the demo</source>
        <extracomment>tool message</extracomment>
        <translation>Try the demo</translation>
    </message>
    <message>
        <source>The demo could not be started.</source>
        <extracomment>tool message</extracomment>
        <translation>The demo could not be started.</translation>
    </message>
    <message>
        <source>No device found</source>
        <extracomment>tool message</extracomment>
        <translation>No device found</translation>
    </message>
    <message>
        <source>Found a device with %1 buttons.</source>
        <extracomment>tool message</extracomment>
        <translation>Found a device with %1 buttons.</translation>
    </message>
    <message>
        <source>Found an older one-assignment device.</source>
        <extracomment>tool message</extracomment>
        <translation>Found an older one-assignment device.</translation>
    </message>
    <message>
        <source>No backup</source>
        <extracomment>tool message</extracomment>
        <translation>No backup</translation>
    </message>
    <message>
        <source>No backup could be made: %1. Go on?</source>
        <extracomment>tool message</extracomment>
        <translation>No backup could be made: %1. Go on?</translation>
    </message>
    <message>
        <source>the device did not give its settings</source>
        <extracomment>tool message</extracomment>
        <translation>the device did not give its settings</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <extracomment>tool message</extracomment>
        <translation>the folder %1 cannot be written</translation>
    </message>
    <message>
        <source>The device is in use by %1</source>
        <extracomment>tool message</extracomment>
        <translation>The device is in use by %1</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <extracomment>tool message</extracomment>
        <translation>Right Ctrl</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <extracomment>tool message</extracomment>
        <translation>Left Shift</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <extracomment>tool message</extracomment>
        <translation>Right Shift</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <extracomment>tool message</extracomment>
        <translation>Left Alt</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <extracomment>tool message</extracomment>
        <translation>Right Alt</translation>
    </message>
    <message>
        <source>Right Win</source>
        <extracomment>tool message</extracomment>
        <translation>Right Win</translation>
    </message>
    <message>
        <source>Device slot %1</source>
        <extracomment>tool message</extracomment>
        <translation>Device slot %1</translation>
    </message>
    <message>
        <source>A key stays held until a later step releases it.</source>
        <extracomment>tool message</extracomment>
        <translation>A key stays held until a later step releases it.</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <extracomment>tool message</extracomment>
        <translation>Mouse Left</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <extracomment>tool message</extracomment>
        <translation>Mouse Right</translation>
    </message>
    <message>
        <source>Mouse Middle</source>
        <extracomment>tool message</extracomment>
        <translation>Mouse Middle</translation>
    </message>
    <message>
        <source>Mouse Four Button</source>
        <extracomment>tool message</extracomment>
        <translation>Mouse Four Button</translation>
    </message>
    <message>
        <source>Mouse Five Button</source>
        <extracomment>tool message</extracomment>
        <translation>Mouse Five Button</translation>
    </message>
    <message>
        <source>Left</source>
        <extracomment>tool message</extracomment>
        <translation>Left</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>tool message</extracomment>
        <translation>Right</translation>
    </message>
    <message>
        <source>Middle</source>
        <extracomment>tool message</extracomment>
        <translation>Middle</translation>
    </message>
    <message>
        <source>Four</source>
        <extracomment>tool message</extracomment>
        <translation>Four</translation>
    </message>
    <message>
        <source>Five</source>
        <extracomment>tool message</extracomment>
        <translation>Five</translation>
    </message>
    <message>
        <source>Not a number: set to %1</source>
        <extracomment>tool message</extracomment>
        <translation>Not a number: set to %1</translation>
    </message>
    <message>
        <source>Largest is %1</source>
        <extracomment>tool message</extracomment>
        <translation>Largest is %1</translation>
    </message>
    <message>
        <source>Smallest is %1</source>
        <extracomment>tool message</extracomment>
        <translation>Smallest is %1</translation>
    </message>
    <message>
        <source>Auto-shutdown will be off. Save?</source>
        <extracomment>tool message</extracomment>
        <translation>Auto-shutdown will be off. Save?</translation>
    </message>
</context>
</TS>
