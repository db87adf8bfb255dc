// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/model/written_values.h"

#include "controller/logging.h"
#include "device/files/own_file.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace pttkeys {

namespace {

// The address as a file name: its hexadecimal digits only, so nothing the
// device sends can lead the file out of the folder.
QString fileStem(const QString& address) {
    // "a4:0f" becomes "A40F", so the same address gives one file name whatever its separators or
    // letter case. Text without such digits gives an empty stem, which setDeviceAddress() ignores.
    QString stem;
    for (const QChar c : address)
        if (c.isDigit() || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')))
            stem += c.toUpper();
    return stem;
}

constexpr qint64 kMaxFileSize = 64 * 1024;

std::optional<std::int64_t> integerAt(const QJsonObject& object, const char* key,
                                      std::int64_t lowest, std::int64_t highest) {
    const QJsonValue value = object.value(QLatin1String(key));
    // A missing key arrives here as an undefined value and is turned away as well.
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // The range is tested before the cast, since converting a double that does not fit the integer
    // type is undefined. The last test rejects fractions: 2.5 casts to 2, which differs.
    if (number < static_cast<double>(lowest) || number > static_cast<double>(highest) ||
        number != static_cast<double>(static_cast<std::int64_t>(number)))
        return std::nullopt;
    return static_cast<std::int64_t>(number);
}

} // namespace

WrittenValues::WrittenValues(QObject* parent) : QObject(parent) {}

QString WrittenValues::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/written-values");
}

WrittenValues::Loop WrittenValues::loop(int button) const {
    // Uses find() rather than [], so asking about an unknown button adds no entry to loops_.
    const auto found = loops_.find(button);
    return found == loops_.end() ? Loop{} : found->second;
}

void WrittenValues::setDeviceAddress(const QString& address) {
    const QString stem = fileStem(address);
    if (stem.isEmpty() || stem == address_)
        return;
    // loops_ and statusColors_ are kept, because values remembered before the address was known
    // belong to this device. forgetDevice() therefore has to come before the address of a
    // different one.
    address_ = stem;
    unusable_ = false;
    warned_ = false;
    // load() must run first: it adds the file's values to those in memory, and store() then writes
    // both. The other way round, the file's older values would be overwritten before they were
    // read.
    load();
    store();
}

QCoro::Task<void> WrittenValues::learnDevice() {
    if (knowsDevice() || !addressReader_)
        co_return;
    auto reading = addressReader_();
    co_await reading;
}

void WrittenValues::forgetDevice() {
    // With the address empty, the same device counts as new when it returns, and its file is
    // loaded again.
    address_.clear();
    unusable_ = false;
    loops_.clear();
    statusColors_.reset();
}

void WrittenValues::rememberLoopInterval(int button, std::int64_t interval) {
    // While no address is known, store() writes nothing; the value waits in memory until
    // setDeviceAddress() stores it.
    loops_[button].interval = interval;
    store();
}

void WrittenValues::rememberLoopCount(int button, std::int64_t count) {
    loops_[button].count = count;
    store();
}

void WrittenValues::rememberStatusColors(const protocol::SystemRgbConfig& colors) {
    statusColors_ = colors;
    store();
}

QString WrittenValues::filePath() const {
    // An empty path turns both load() and store() into no-ops.
    if (folder_.isEmpty() || address_.isEmpty())
        return {};
    return QDir(folder_).filePath(address_ + QStringLiteral(".json"));
}

void WrittenValues::load() {
    const QString path = filePath();
    if (path.isEmpty())
        return;
    const OwnFile::Read read = OwnFile::read(path, kMaxFileSize);
    if (const auto* why = std::get_if<QString>(&read)) {
        // Not replaced either: whatever is there stays as it is.
        unusable_ = true;
        warn(QStringLiteral("the values this tool last wrote to this device cannot be read from "
                            "%1 (%2); they are kept for this session only")
                 .arg(path, *why));
        return;
    }
    const auto* content = std::get_if<QByteArray>(&read);
    // Neither an error nor content: there is nothing to take over, and unusable_ stays false, so
    // store() may write the file.
    if (!content)
        return;
    const QJsonDocument document = QJsonDocument::fromJson(*content);
    // Text that is not valid JSON gives an empty object here, so nothing is taken over.
    const QJsonObject root = document.object();
    bool changed = false;
    // What this session wrote is newer than the file: it stays.
    const QJsonObject buttons = root.value(QStringLiteral("buttons")).toObject();
    for (auto it = buttons.begin(); it != buttons.end(); ++it) {
        bool isNumber = false;
        const int button = it.key().toInt(&isNumber);
        // Keys such as "x" or "300" are skipped; a button has to be a number from 0 to 255.
        if (!isNumber || button < 0 || button > 255)
            continue;
        const QJsonObject values = it.value().toObject();
        Loop& loop = loops_[button];
        // The inner condition is an assignment: `changed` is set only when the file held a valid
        // value. An interval may be 0, whereas a count starts at 1, so a stored count of 0 is
        // dropped.
        if (!loop.interval)
            if ((loop.interval = integerAt(values, "loopInterval", 0, 0xFFFFFFFF)))
                changed = true;
        if (!loop.count)
            if ((loop.count = integerAt(values, "loopCount", 1, 0xFFFFFFFF)))
                changed = true;
    }
    const QJsonObject colors = root.value(QStringLiteral("statusColors")).toObject();
    if (!statusColors_ && !colors.isEmpty()) {
        const auto bt = integerAt(colors, "btRgb", 0, 0xFFFFFF);
        const auto usb = integerAt(colors, "usbRgb", 0, 0xFFFFFF);
        const auto charging = integerAt(colors, "chargingRgb", 0, 0xFFFFFF);
        const auto full = integerAt(colors, "fullChargeRgb", 0, 0xFFFFFF);
        // The colors are taken over as a set: if one is missing or out of range, none is used.
        if (bt && usb && charging && full) {
            statusColors_ = protocol::SystemRgbConfig{
                static_cast<std::uint32_t>(*bt), static_cast<std::uint32_t>(*usb),
                static_cast<std::uint32_t>(*charging), static_cast<std::uint32_t>(*full)};
            changed = true;
        }
    }
    // Emitted once, after everything is merged, so a listener sees the complete state.
    if (changed)
        emit loaded();
}

void WrittenValues::store() {
    const QString path = filePath();
    // After a failed read the file must not be replaced, so values then live in memory only.
    if (path.isEmpty() || unusable_)
        return;
    QJsonObject buttons;
    for (const auto& [button, loop] : loops_) {
        QJsonObject values;
        // JSON numbers are doubles, which hold whole numbers exactly up to 2^53, far above the
        // 0xFFFFFFFF that load() accepts.
        if (loop.interval)
            values.insert(QStringLiteral("loopInterval"), static_cast<double>(*loop.interval));
        if (loop.count)
            values.insert(QStringLiteral("loopCount"), static_cast<double>(*loop.count));
        // load() can leave a button without values in loops_; it is not written out.
        if (!values.isEmpty())
            buttons.insert(QString::number(button), values);
    }
    // The file is rebuilt from memory each time, so anything not taken over by load() is gone
    // after a successful write.
    QJsonObject root;
    root.insert(QStringLiteral("buttons"), buttons);
    if (statusColors_) {
        root.insert(
            QStringLiteral("statusColors"),
            QJsonObject{{QStringLiteral("btRgb"), double(statusColors_->btRgb)},
                        {QStringLiteral("usbRgb"), double(statusColors_->usbRgb)},
                        {QStringLiteral("chargingRgb"), double(statusColors_->chargingRgb)},
                        {QStringLiteral("fullChargeRgb"), double(statusColors_->fullChargeRgb)}});
    }
    QDir().mkpath(folder_);
    if (const auto failure =
            OwnFile::write(path, QJsonDocument(root).toJson(QJsonDocument::Indented)))
        warn(QStringLiteral("the values this tool wrote to this device are not kept (%1); the "
                            "file stays as it was")
                 .arg(*failure));
}

void WrittenValues::warn(const QString& text) {
    logLine(QStringLiteral("written values: ") + text);
    // Once per device and session: every later write would fail alike.
    if (warned_)
        return;
    // Set before the signal, so a slot that causes another failed write does not raise a second
    // warning.
    warned_ = true;
    emit warning(text);
}

} // namespace pttkeys
