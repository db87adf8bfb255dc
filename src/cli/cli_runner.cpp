// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_runner.h"

#include "cli/output_file.h"
#include "cli/path_filter_backend.h"
#include "cli/terminal_text.h"
#include "controller/device_link.h"
#include "controller/device_lock_places.h"
#include "controller/features/device_settings.h"
#include "controller/features/key_mode_config.h"
#include "controller/features/legacy_assignment.h"
#include "controller/features/macro_config.h"
#include "controller/features/quick_presets.h"
#include "controller/home_controller.h"
#include "controller/model/written_values.h"
#include "controller/profile/macro_slot_copy.h"
#include "controller/profile/profile_json.h"
#include "controller/profile/profile_transfer.h"
#include "controller/profile/safety_net.h"
#include "controller/settings/setting.h"
#include "protocol/device_ids.h"
#include "protocol/quick_presets.h"

#include <QCoroTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace pttkeys::cli {

namespace {
// Used when enumeration lists an interface but the scan ends with no device, and when an older
// device's setting read gets no reply. Both end with status 1.
QString noAnswer() {
    return QStringLiteral("The device was found but could not be opened or sent no reply.");
}

QString noDevice() {
    return QStringLiteral("No matching device found. (try --demo, or pttkeys --doctor)");
}
} // namespace

// The streams cannot be copied, so the runner writes to the caller's own and they must outlive it.
// No controller exists yet: connect() creates home_ once a command has passed its argument checks.
CliRunner::CliRunner(HidBackend& backend, const Timing& timing, QTextStream& out, QTextStream& err,
                     SnapshotStore snapshots)
    : backend_(backend), timing_(timing), out_(out), err_(err), snapshots_(std::move(snapshots)) {}

// home_ is still null after a usage error found before connect(), and after list, which uses its
// own short-lived controllers. Closing in the destructor body means filtered_, which home_ may be
// working through, still exists at that point.
CliRunner::~CliRunner() {
    if (home_)
        home_->onClose();
}

// Reports a failure and hands the status back, so a command can report and end in one statement.
// The text goes to the error stream in either mode; with --json an object with the same message
// and status also goes to standard output, so a script reading it gets a document on failure too.
int CliRunner::fail(int code, const QString& message) {
    // Messages quote files and devices (a profile's field, a path): their
    // control characters are written out, never sent to the terminal.
    err_ << "pttkeys-cli: " << terminalText(message) << Qt::endl;
    // The message goes in unescaped because the JSON writer escapes control characters below 0x20
    // itself. Compact output has no line end of its own, hence the endl.
    if (options_.json)
        out_ << QJsonDocument(QJsonObject{{QStringLiteral("error"), message},
                                          {QStringLiteral("exitCode"), code}})
                    .toJson(QJsonDocument::Compact)
             << Qt::endl;
    return code;
}

// Prints the result of a command in one form: the text without --json, the JSON with it. The
// unused one is dropped, so a caller may pass an empty text when it knows the mode is JSON.
void CliRunner::print(const QJsonValue& json, const QString& text) {
    if (!options_.json) {
        out_ << text << Qt::endl;
        return;
    }
    // A QJsonDocument takes an object or an array at its top level, so the kind of value has to be
    // sorted out first.
    if (json.isObject())
        out_ << QJsonDocument(json.toObject()).toJson(QJsonDocument::Indented);
    else if (json.isArray())
        out_ << QJsonDocument(json.toArray()).toJson(QJsonDocument::Indented);
    else
        // A bare value is wrapped so that every output is a JSON document.
        out_ << QJsonDocument(QJsonObject{{QStringLiteral("value"), json}})
                    .toJson(QJsonDocument::Indented);
    // Indented JSON already ends in a newline, so a flush is enough here; an endl would add an
    // empty line.
    out_.flush();
}

// Runs one command from start to finish and gives its exit status. The options are taken by value
// and moved into options_ first, because the commands read their arguments and flags from there
// and not from parameters.
QCoro::Task<int> CliRunner::run(CliOptions options) {
    options_ = std::move(options);
    const QString& command = options_.command;
    // Only the branch that matches is evaluated, so one command is started. QCoro tasks begin
    // running as soon as they are created, up to their first real wait. A name not listed here
    // goes to control().
    QCoro::Task<int> task = command == QLatin1String("list")     ? list()
                            : command == QLatin1String("info")   ? info()
                            : command == QLatin1String("dump")   ? dump()
                            : command == QLatin1String("apply")  ? apply()
                            : command == QLatin1String("preset") ? preset()
                            : command == QLatin1String("get")    ? get()
                            : command == QLatin1String("set")    ? set()
                            : command == QLatin1String("legacy") ? legacy()
                                                                 : control();
    int code = kDeviceError;
    // Whatever escapes a command (memory running out included) ends it with
    // a message and a failure status, never a silent hang or a crash.
    try {
        // An exception thrown inside the command is kept in its task and thrown again by this
        // await, which is why the try block surrounds the await and not the place where the task
        // is created.
        code = co_await task;
    } catch (const std::exception& error) {
        code = fail(
            kDeviceError,
            QStringLiteral("%1 stopped: %2").arg(command, QString::fromLocal8Bit(error.what())));
    }
    // Follow-ups the command queued (reads after a reset) finish before the
    // handle is closed.
    auto settling = settle();
    co_await settling;
    co_return code;
}

// Waits until the controller has no work left, looking every 5 ms. Each pause gives the thread
// back to the event loop. There is no time limit of its own: it ends when isIdle() says so, or at
// once when home_ is null.
QCoro::Task<void> CliRunner::settle() {
    while (home_ && !home_->isIdle()) {
        auto pause = QCoro::sleepFor(std::chrono::milliseconds(5));
        co_await pause;
    }
}

// Opens the device for a command and checks that it is of the kind the command needs. It returns
// kDone, or the status of a failure already reported through fail(), so callers pass the status on
// without printing anything more. Need::any takes both kinds; the other two values refuse the
// opposite kind with status 2.
QCoro::Task<int> CliRunner::connect(Need need) {
    HidBackend* backend = &backend_;
    if (!options_.devicePath.isEmpty()) {
        // The controller is given this filter and goes on living in home_ after connect() returns,
        // so the filter is kept in a member; a local one would leave the controller with a
        // dangling reference.
        filtered_ =
            std::make_unique<PathFilterBackend>(backend_, options_.devicePath.toStdString());
        backend = filtered_.get();
    }
    home_ = std::make_unique<HomeController>(*backend, timing_);
    // The folder and the warning handler are set before the scan starts, so that a warning raised
    // while scanning is already shown.
    home_->writtenValues().setFolder(writtenValuesFolder_.isEmpty() ? WrittenValues::defaultFolder()
                                                                    : writtenValuesFolder_);
    // A file the tool keeps that cannot be read or written does not fail the
    // command (the device took what it was sent), but it is told.
    QObject::connect(&home_->writtenValues(), &WrittenValues::warning, home_.get(),
                     [this](const QString& text) {
                         err_ << "pttkeys-cli: warning: " << terminalText(text) << Qt::endl;
                     });
    auto scanning = home_->loadConnectedDevices();
    co_await scanning;
    // The checks below read what the scan left in the controller, so queued work has to finish
    // first.
    auto settling = settle();
    co_await settling;
    // A device held by another program, or closed to this user, is told before noDevice() is
    // asked. Either cause is more exact than the general messages further down.
    const QString busy = home_->deviceLink().busyWith();
    if (!busy.isEmpty())
        co_return fail(kDeviceError, QStringLiteral("The device is in use by %1.").arg(busy));
    const QString denied = home_->deviceLink().deniedNode();
    if (!denied.isEmpty())
        co_return fail(kDeviceError,
                       QStringLiteral("%1 may not be opened by this user; `pttkeys --doctor` "
                                      "says how to fix that.")
                           .arg(denied));
    // Asks the backend that the controller used, so with a device path given the answer comes
    // through the same filter. An interface that is still listed gives the no-reply message
    // instead of the not-found one.
    if (home_->noDevice()) {
        // Listed but dropped by the scan: found, then not opened or not answering.
        const bool listed =
            !backend->enumerate(protocol::kVendorId, protocol::kProductId).empty() ||
            !backend->enumerate(protocol::kVendorId, protocol::kFallbackProductId).empty();
        if (listed)
            co_return fail(kDeviceError, noAnswer());
        co_return fail(kDeviceError,
                       options_.devicePath.isEmpty()
                           ? noDevice()
                           : QStringLiteral("No matching device at %1.").arg(options_.devicePath));
    }
    if (home_->isMultiButton()) {
        if (need == Need::legacy)
            co_return fail(kBadUsage, QStringLiteral("This is a multi-button device; the legacy "
                                                     "commands are for older devices."));
        co_return kDone;
    }
    // Not identified as a multi-button device: an older device, which does
    // not answer the identification, or one that answers nothing at all.
    auto legacyRead = home_->legacyAssignment().getSetting();
    // This read comes before the test of the need, so that a silent device is not taken for an
    // older one. With `dump`, a device that does not answer ends here with status 1, while an
    // older one that answers gets status 2 and the hint to use `legacy`.
    if (!co_await legacyRead)
        co_return fail(kDeviceError, noAnswer());
    if (need == Need::multiButton)
        co_return fail(kBadUsage, QStringLiteral("This is an older one-assignment device: use "
                                                 "`legacy get` and `legacy set`."));
    co_return kDone;
}

// Has three results that callers must tell apart: a path when a snapshot was made, an empty string
// when the user allowed going on without one, and nullopt when the command must stop. In the last
// case the reason is already printed. Callers therefore test the optional itself, not whether the
// path is empty.
QCoro::Task<std::optional<QString>> CliRunner::snapshot(QString reason) {
    SafetyNet net(*home_, snapshots_);
    QString failure;
    auto taking = net.takeSnapshot(reason, failure);
    const QString path = co_await taking;
    // A returned path alone is not taken as proof: the file must also be on disk before the caller
    // may overwrite the device.
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        // With --json the path is left out here and reaches the user through addSnapshot() in the
        // command's result.
        if (!options_.json)
            err_ << "Snapshot of the previous configuration: " << path << Qt::endl;
        co_return path;
    }
    // Without a copy the action could not be undone: it goes ahead only when
    // asked to.
    if (!options_.noSnapshot) {
        fail(kDeviceError, QStringLiteral("No snapshot of the current configuration could be "
                                          "made (%1), so nothing was changed. Add --no-snapshot "
                                          "to go on without one.")
                               .arg(failure));
        co_return std::nullopt;
    }
    err_ << "pttkeys-cli: going on without a snapshot (" << failure << ")" << Qt::endl;
    co_return QString();
}

// Leaves the key out for an empty path, which is what snapshot() gives with --no-snapshot after a
// failure. The file is looked for again because the device was written to in the meantime, and the
// result should not name a file that is gone.
void CliRunner::addSnapshot(QJsonObject& json, const QString& path) {
    if (!path.isEmpty() && QFileInfo::exists(path))
        json.insert(QStringLiteral("snapshot"), path);
}

// Works without connect() and home_: each configuration interface gets a controller of its own, so
// one that is in use or silent still has its row and does not end the listing.
QCoro::Task<int> CliRunner::list() {
    if (!options_.arguments.isEmpty())
        co_return fail(kBadUsage, QStringLiteral("list takes no arguments."));
    QJsonArray rows;
    QStringList lines;
    for (const std::uint16_t productId : {protocol::kProductId, protocol::kFallbackProductId}) {
        const std::vector<HidInterfaceInfo> found =
            backend_.enumerate(protocol::kVendorId, productId);
        for (const HidInterfaceInfo& info : found) {
            const QString path = QString::fromStdString(info.path);
            // The ids are hexadecimal text without a prefix: a usage page of 0xFF00 is stored as
            // "ff00". The text line adds its own 0x for the usage page alone.
            QJsonObject row{{QStringLiteral("path"), path},
                            {QStringLiteral("vendorId"), QString::number(info.vendorId, 16)},
                            {QStringLiteral("productId"), QString::number(info.productId, 16)},
                            {QStringLiteral("usagePage"), QString::number(info.usagePage, 16)}};
            QString line =
                QStringLiteral("%1  %2:%3  usage page 0x%4")
                    .arg(path, QString::number(info.vendorId, 16),
                         QString::number(info.productId, 16), QString::number(info.usagePage, 16));
            // Only the configuration interface speaks the protocol; one that
            // another program holds is not asked (its replies are that
            // program's), only named.
            const std::optional<QString> holder =
                info.usagePage == 0xFF00 ? deviceLocks::holderElsewhere(path) : std::nullopt;
            // A held interface gets the holder's name and no productType key. An interface with
            // another usage page gets neither, just its path and ids.
            if (holder) {
                row.insert(QStringLiteral("inUseBy"), *holder);
                line += QStringLiteral("  in use by %1").arg(*holder);
            } else if (info.usagePage == 0xFF00) {
                // The filter narrows the probe to this one path, so that with two devices
                // connected each row describes its own. It is declared before the probe and so
                // outlives it.
                PathFilterBackend only(backend_, info.path);
                HomeController probe(only, timing_);
                auto scanning = probe.loadConnectedDevices();
                co_await scanning;
                // The same wait as settle(), which watches home_ and so cannot serve this local
                // controller.
                while (!probe.isIdle()) {
                    auto pause = QCoro::sleepFor(std::chrono::milliseconds(5));
                    co_await pause;
                }
                // The productType value is a number for a multi-button device and the string
                // "legacy" otherwise, so readers of the JSON must accept both. Unlike connect(),
                // no setting is read to tell an older device from a silent one, hence the wording
                // of the line below.
                if (probe.isMultiButton()) {
                    row.insert(QStringLiteral("productType"), 6);
                    row.insert(QStringLiteral("buttons"), probe.keyCount());
                    row.insert(QStringLiteral("macroLen"), probe.macroLen());
                    line += QStringLiteral("  product type 6, %1 buttons").arg(probe.keyCount());
                } else {
                    row.insert(QStringLiteral("productType"), QStringLiteral("legacy"));
                    line += QStringLiteral("  older one-assignment device (or no reply)");
                }
                // The runner's destructor closes home_ only, so each probe is closed here, while
                // its filter still exists.
                probe.onClose();
            }
            rows.append(row);
            lines << line;
        }
    }
    // Nothing found is a failure to find, as for every other command.
    if (rows.isEmpty())
        co_return fail(kDeviceError, noDevice());
    print(rows, lines.join(QLatin1Char('\n')));
    co_return kDone;
}

// Accepts both kinds of device. An older one gets its kind and button count; a multi-button one
// also has its address and reportable settings read, and a missing reply to any of those reads
// fails the command before anything is printed.
QCoro::Task<int> CliRunner::info() {
    if (!options_.arguments.isEmpty())
        co_return fail(kBadUsage, QStringLiteral("info takes no arguments."));
    auto connecting = connect(Need::any);
    if (const int code = co_await connecting; code != kDone)
        co_return code;
    if (!home_->isMultiButton()) {
        print(QJsonObject{{QStringLiteral("productType"), QStringLiteral("legacy")},
                          {QStringLiteral("buttons"), home_->keyCount()}},
              QStringLiteral("Older one-assignment device, %1 buttons").arg(home_->keyCount()));
        co_return kDone;
    }
    DeviceSettings& device = home_->deviceSettings();
    // btAddress() is used below only after this read has succeeded.
    auto address = device.readBtAddress();
    if (!co_await address)
        co_return fail(kDeviceError, QStringLiteral("No reply from the device for its settings."));
    QJsonObject json{{QStringLiteral("productType"), productNumber(ProductType::multiButton)},
                     {QStringLiteral("buttons"), home_->keyCount()},
                     {QStringLiteral("macroLen"), home_->macroLen()},
                     {QStringLiteral("btAddress"), device.btAddress()}};
    QString text = QStringLiteral("Multi-button device (product type 6)\n"
                                  "Buttons:        %1\n"
                                  "Macro slots:    %2 per macro\n"
                                  "BT address:     %3")
                       .arg(home_->keyCount())
                       .arg(home_->macroLen())
                       .arg(device.btAddress());
    QStringList lines;
    auto reading = readReportedSettings(json, lines);
    if (!co_await reading)
        co_return fail(kDeviceError, QStringLiteral("No reply from the device for its settings."));
    print(json, text + QLatin1Char('\n') + lines.join(QLatin1Char('\n')));
    co_return kDone;
}

// Shared by info and by the read-back after a factory reset. It adds one JSON key and one text
// line for each setting it reads. The first missing reply ends it with false and leaves both
// partly filled, so callers must not print them then. They are taken by reference across waits, so
// the caller has to keep them alive until the task is done.
QCoro::Task<bool> CliRunner::readReportedSettings(QJsonObject& json, QStringList& lines) {
    // The device's own settings that it can report, as the setting table
    // lists them, under their profile names.
    for (const Setting& setting : settingTable()) {
        if (setting.scope != SettingScope::device || !setting.reportable)
            continue;
        auto reading = readSetting(setting, 0);
        const std::optional<QJsonValue> value = co_await reading;
        if (!value)
            co_return false;
        json.insert(QString::fromLatin1(setting.profileKey), *value);
        // A string from the device is escaped for the terminal, while the JSON above keeps the
        // value as read.
        const QString shown = value->isString() ? terminalText(value->toString())
                                                : QString::number(value->toInteger());
        // A width of -15 pads on the right, and the space after it makes 16 columns. That matches
        // the fixed labels in info(): "BT address:" is 11 characters followed by 5 spaces.
        lines << QStringLiteral("%1 %2").arg(setting.qName() + QLatin1Char(':'), -15).arg(shown);
    }
    co_return true;
}

// Reads the device's configuration into a profile and writes it as JSON. The notes about settings
// and macro slots go to the error stream, so that standard output can be piped into a file and
// still be a valid profile.
QCoro::Task<int> CliRunner::dump() {
    if (!options_.arguments.isEmpty())
        co_return fail(kBadUsage, QStringLiteral("dump takes no arguments; use -o FILE."));
    auto connecting = connect(Need::multiButton);
    if (const int code = co_await connecting; code != kDone)
        co_return code;
    ProfileTransfer transfer(*home_);
    auto dumping = transfer.dump();
    const ProfileTransfer::DumpResult result = co_await dumping;
    if (!result.profile)
        co_return fail(kDeviceError, QStringLiteral("Dump failed: ") + result.failure);
    const QByteArray json = ProfileJson::write(*result.profile);
    const QString& output = options_.output;
    if (output.isEmpty() || output == QLatin1String("-") ||
        output == QLatin1String("/dev/stdout")) {
        // Standard output goes through the one stream, which tells whether
        // the bytes got out (main turns a failed write into exit status 1).
        out_ << QString::fromUtf8(json);
        out_.flush();
    } else {
        // The write gives back a failure text, or nothing on success. The notes further down are
        // therefore printed only for a dump that was saved.
        if (const auto failure = OutputFile::write(output, json))
            co_return fail(kDeviceError, QStringLiteral("Dump not saved: ") + *failure);
        if (!options_.json)
            out_ << "Wrote " << options_.output << Qt::endl;
        else
            print(QJsonObject{{QStringLiteral("written"), options_.output}}, QString());
    }
    // The settings the device cannot report come from what this tool last
    // wrote to it, where it wrote any.
    QStringList unreported;
    // Settings of every scope are looked at here, not just those of the device scope as in
    // readReportedSettings().
    for (const Setting& setting : settingTable())
        if (!setting.reportable)
            unreported << setting.qName();
    err_ << "Not read from the device, which cannot report them: " << unreported.join(", ")
         << " (the dump holds what this tool last wrote of them, if anything)." << Qt::endl;
    // An empty slot between two steps is kept in the dump where it was, but
    // an apply sends it no frame: the device gets it back empty.
    QStringList gaps;
    for (std::size_t b = 0; b < result.profile->buttons.size(); ++b) {
        const ButtonProfile& button = result.profile->buttons[b];
        // Pairs each list's address with its profile name, so both go through one loop without
        // being copied. The address is written as a path into the profile: an empty slot 1 in the
        // first button's press list is shown as buttons[0].pressMacro[1].
        for (const auto& [list, name] : {std::pair{&button.pressMacro, "pressMacro"},
                                         std::pair{&button.releaseMacro, "releaseMacro"}})
            for (int slot : MacroSlotCopy::gaps(*list))
                gaps << QStringLiteral("buttons[%1].%2[%3]")
                            .arg(b)
                            .arg(QLatin1String(name))
                            .arg(slot);
    }
    if (!gaps.isEmpty())
        err_ << "Empty macro slots between steps: " << gaps.join(", ")
             << " (an apply leaves them empty)." << Qt::endl;
    co_return kDone;
}

// The order protects the device: read the file, connect, check the profile against the transfer,
// take the snapshot, and only then write. A failure in any of the earlier steps returns before
// transfer.apply() is called.
QCoro::Task<int> CliRunner::apply() {
    if (options_.arguments.size() != 1)
        co_return fail(kBadUsage, QStringLiteral("apply takes one profile file."));
    const QString path = options_.arguments.front();
    // The whole file is checked before the device is touched.
    const auto read = readProfileFile(path);
    // A file that cannot be read is named by the reader's message itself;
    // what is wrong inside one is named after it here.
    if (const auto* error = std::get_if<ProfileError>(&read))
        co_return fail(kBadUsage, error->message().contains(path)
                                      ? error->message()
                                      : QStringLiteral("%1: %2").arg(path, error->message()));
    // This refers into `read`, which stays in the coroutine's frame, so it remains valid across
    // the waits below. The error case has already returned, so the variant holds a profile here.
    const Profile& profile = std::get<Profile>(read);
    auto connecting = connect(Need::multiButton);
    if (const int code = co_await connecting; code != kDone)
        co_return code;
    ProfileTransfer transfer(*home_);
    // This second check needs the transfer, which is built on the connected controller, so it
    // cannot be made together with the file check above.
    if (const auto error = transfer.check(profile))
        co_return fail(kBadUsage, QStringLiteral("%1: %2").arg(path, error->message()));
    auto taking = snapshot(QStringLiteral("profile"));
    const std::optional<QString> snapshotPath = co_await taking;
    // snapshot() has already printed the reason; only the status is left to return.
    if (!snapshotPath)
        co_return kDeviceError;
    auto applying = transfer.apply(profile);
    const ProfileTransfer::ApplyResult result = co_await applying;
    switch (result.outcome) {
    case ProfileTransfer::Outcome::applied: {
        QJsonObject json{{QStringLiteral("applied"), path}};
        addSnapshot(json, *snapshotPath);
        print(json, QStringLiteral("Applied %1, stored and read back.").arg(path));
        co_return kDone;
    }
    case ProfileTransfer::Outcome::refused:
        co_return fail(kBadUsage, result.message);
    case ProfileTransfer::Outcome::deviceError:
        co_return fail(kDeviceError, result.message);
    // Does not go through fail(), because the JSON must carry the list of differences as well and
    // standard output should hold a single document.
    case ProfileTransfer::Outcome::differs:
        // The error line first; the differences follow it, indented.
        err_ << "pttkeys-cli: " << terminalText(result.message) << Qt::endl;
        for (const QString& line : result.differences)
            err_ << "  " << terminalText(line) << Qt::endl;
        if (options_.json)
            out_ << QJsonDocument(QJsonObject{{QStringLiteral("error"), result.message},
                                              {QStringLiteral("exitCode"), kDiffers},
                                              {QStringLiteral("differences"),
                                               QJsonArray::fromStringList(result.differences)}})
                        .toJson(QJsonDocument::Indented);
        co_return kDiffers;
    }
    // Each case above returns, so this is reached only by an outcome without a case, which then
    // counts as a failure.
    co_return kDeviceError;
}

// Writes one of the built-in presets to the first two buttons and reads them back. The number is
// checked before connecting, so a typing mistake never reaches the device.
QCoro::Task<int> CliRunner::preset() {
    const int count = static_cast<int>(protocol::quickPresets().size());
    if (options_.arguments.isEmpty())
        co_return fail(kBadUsage,
                       QStringLiteral("preset needs a preset number: preset 1-%1").arg(count));
    bool ok = false;
    // With more than one argument toInt() is not called and ok stays false, so `preset 1 2` is
    // refused by the same test as `preset abc`.
    const int n = options_.arguments.size() == 1 ? options_.arguments.front().toInt(&ok) : 0;
    if (!ok || n < 1 || n > count)
        co_return fail(kBadUsage, QStringLiteral("preset takes a number from 1 to %1.").arg(count));
    auto connecting = connect(Need::multiButton);
    if (const int code = co_await connecting; code != kDone)
        co_return code;
    auto taking = snapshot(QStringLiteral("preset"));
    const std::optional<QString> snapshotPath = co_await taking;
    if (!snapshotPath)
        co_return kDeviceError;
    // Users count presets from 1 and the table from 0: preset 1 is entry 0. The range test above
    // keeps n - 1 inside the table.
    const protocol::_Preset& chosen = protocol::quickPresets()[static_cast<std::size_t>(n - 1)];
    auto applying = home_->quickPresets()._apply(chosen);
    if (!co_await applying)
        co_return fail(kDeviceError,
                       QStringLiteral("Preset %1 was not written completely.").arg(n));
    auto checking = presetDifferences(chosen);
    // No value means the read-back got no reply (status 1), an empty list means the device agrees,
    // and a filled list means it holds something else (status 3).
    const std::optional<QStringList> differences = co_await checking;
    if (!differences)
        co_return fail(kDeviceError,
                       QStringLiteral("Preset %1 written and stored, but the read-back got no "
                                      "reply.")
                           .arg(n));
    if (!differences->isEmpty()) {
        err_ << "pttkeys-cli: preset " << n << " written, but the device reports otherwise"
             << Qt::endl;
        for (const QString& line : *differences)
            err_ << "  " << terminalText(line) << Qt::endl;
        if (options_.json)
            out_ << QJsonDocument(
                        QJsonObject{{QStringLiteral("error"), QStringLiteral("read-back differs")},
                                    {QStringLiteral("exitCode"), kDiffers},
                                    {QStringLiteral("differences"),
                                     QJsonArray::fromStringList(*differences)}})
                        .toJson(QJsonDocument::Indented);
        co_return kDiffers;
    }
    QJsonObject json{{QStringLiteral("preset"), n}};
    addSnapshot(json, *snapshotPath);
    print(json,
          QStringLiteral("Preset %1 written to Key 0 and Key 1, stored and read back.").arg(n));
    co_return kDone;
}

// Reads both buttons again and gives one line for each mismatch, going on after the first so that
// the user sees them together. A missing or incomplete reply gives nullopt, since a comparison
// with a partial read would report false differences.
QCoro::Task<std::optional<QStringList>>
CliRunner::presetDifferences(const protocol::_Preset& preset) {
    // What the device can report of the two buttons: work mode and macros.
    // The preset empties both lists and writes two press steps.
    QStringList differences;
    for (const int button : {0, 1}) {
        const protocol::_BtnData& steps = button == 0 ? preset.button0 : preset.button1;
        KeyModeConfig& modes = home_->keyModeConfig();
        auto readingMode = modes.readKeyMode(button);
        // The order matters: deviceMode() is asked only after the read has succeeded, and testing
        // it here is what allows it to be dereferenced below.
        if (!co_await readingMode || !modes.deviceMode(button))
            co_return std::nullopt;
        if (*modes.deviceMode(button) != preset.presetMode)
            differences << QStringLiteral("Key %1 work mode: wrote %2, read %3")
                               .arg(button)
                               .arg(preset.presetMode)
                               .arg(*modes.deviceMode(button));
        MacroConfig& macros = home_->macroConfig();
        auto readingMacros = macros.readMacroData(button);
        // Set inside the condition below, once the read has succeeded and is complete. It points
        // to lists obtained from the macro configuration and is used before the next button is
        // read.
        const MacroConfig::Lists* read = nullptr;
        if (!co_await readingMacros || !macros.readComplete(button) ||
            !(read = macros.deviceLists(button)))
            co_return std::nullopt;
        // The expected state is two press steps and an empty release list, so a release step left
        // over on the device shows up as a difference.
        const QByteArray wrote =
            ProfileJson::writeMacros({{steps.firstStep.toEntry(), steps.secondStep.toEntry()}, {}});
        const QByteArray got = ProfileJson::writeMacros({read->press, read->release});
        // Both sides come from the same writer and are compared as parsed documents, so spacing
        // and the order of keys do not count as a difference.
        if (QJsonDocument::fromJson(wrote) != QJsonDocument::fromJson(got))
            differences << QStringLiteral("Key %1 macros: wrote %2, read %3")
                               .arg(button)
                               .arg(QString::fromUtf8(wrote), QString::fromUtf8(got));
    }
    co_return differences;
}

// Handles save, restart, shutdown and factory-reset. Only the reset needs --yes, takes a snapshot
// first and is followed by a read-back; the confirmation is tested before connecting.
QCoro::Task<int> CliRunner::control() {
    const QString& command = options_.command;
    if (!options_.arguments.isEmpty())
        co_return fail(kBadUsage, QStringLiteral("%1 takes no arguments.").arg(command));
    const bool reset = command == QLatin1String("factory-reset");
    if (reset && !options_.yes)
        co_return fail(kBadUsage, QStringLiteral("factory-reset erases every setting: add --yes "
                                                 "to confirm."));
    auto connecting = connect(Need::multiButton);
    if (const int code = co_await connecting; code != kDone)
        co_return code;
    DeviceSettings& device = home_->deviceSettings();
    QString snapshotPath;
    // For the other commands snapshotPath stays empty. The reset copies the path out because
    // `taken` ends with this block and the path is needed for the result.
    if (reset) {
        auto taking = snapshot(QStringLiteral("factory-reset"));
        const std::optional<QString> taken = co_await taking;
        if (!taken)
            co_return kDeviceError;
        snapshotPath = *taken;
    }
    // Only the chosen branch is evaluated, so one action is started. The last branch is the
    // factory reset, so a new command sent to control() needs its own branch before it.
    QCoro::Task<bool> action = command == QLatin1String("save")       ? device.saveSettings()
                               : command == QLatin1String("restart")  ? device.restartDevice()
                               : command == QLatin1String("shutdown") ? device.shutdownDevice()
                                                                      : device.factoryReset();
    if (!co_await action)
        co_return fail(kDeviceError,
                       QStringLiteral("%1 failed: the device did not take it.").arg(command));
    QJsonObject json{{QStringLiteral("done"), command}};
    if (!reset) {
        print(json, QStringLiteral("%1: done.").arg(command));
        co_return kDone;
    }
    addSnapshot(json, snapshotPath);
    // The device took the reset; what it holds now is read, not assumed.
    QJsonObject seen;
    QStringList lines;
    // Read into an object of its own, which is placed under "readBack" to keep the device's
    // settings apart from the "done" and "snapshot" keys.
    auto reading = readReportedSettings(seen, lines);
    // The status is 1 although the reset went through, so the message says that it was taken and
    // that only the reading back failed.
    if (!co_await reading)
        co_return fail(kDeviceError, QStringLiteral("factory-reset was taken, but the device did "
                                                    "not answer when its settings were read "
                                                    "back."));
    json.insert(QStringLiteral("readBack"), seen);
    print(json, QStringLiteral("Factory reset taken. The device now reports:\n") +
                    lines.join(QLatin1Char('\n')));
    co_return kDone;
}

} // namespace pttkeys::cli
