#include "platform/qt/JsonSettingsStore.h"

#include <cmath>
#include <limits>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

#include "platform/posix/XdgFolders.h"

namespace pomarelle {

namespace {

// One opened key: its values as they were at opening, with this key's writes.
class JsonSettingsKey : public ISettingsKey {
public:
    JsonSettingsKey(JsonSettingsStore* writer, QString keyPath, QJsonObject values)
        : writer_(writer), keyPath_(std::move(keyPath)), values_(std::move(values)) {}

    std::optional<std::int32_t> ReadInteger(const std::string& name) override {
        const QJsonValue value = values_.value(QString::fromStdString(name));
        if (!value.isDouble()) {
            return std::nullopt;
        }
        const double number = value.toDouble();
        if (number != std::trunc(number) || number < std::numeric_limits<std::int32_t>::min() ||
            number > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(number);
    }

    std::optional<std::string> ReadString(const std::string& name) override {
        const QJsonValue value = values_.value(QString::fromStdString(name));
        if (!value.isString()) {
            return std::nullopt;
        }
        return value.toString().toStdString();
    }

    bool WriteInteger(const std::string& name, std::int32_t value) override {
        return Write(name, QJsonValue(static_cast<qint64>(value)));
    }

    bool WriteString(const std::string& name, const std::string& value) override {
        return Write(name, QJsonValue(QString::fromStdString(value)));
    }

    // Every write is already on disk when it returns.
    bool Close() override { return true; }

private:
    bool Write(const std::string& name, const QJsonValue& value) {
        if (!writer_) {
            return false; // opened for reading only
        }
        QJsonObject changed = values_;
        changed.insert(QString::fromStdString(name), value);
        if (!writer_->StoreKey(keyPath_, changed)) {
            return false;
        }
        values_ = changed;
        return true;
    }

    JsonSettingsStore* writer_;
    QString keyPath_;
    QJsonObject values_;
};

} // namespace

JsonSettingsStore::JsonSettingsStore(QString fileName) : fileName_(std::move(fileName)) {}

QString JsonSettingsStore::DefaultFileName() {
    // The same folder the companion writes to.
    return QString::fromStdString(ConfigFolder() + "/settings.json");
}

QJsonObject JsonSettingsStore::ReadAll() const {
    QFile file(fileName_);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return {};
    }
    return document.object();
}

std::unique_ptr<ISettingsKey> JsonSettingsStore::OpenForReading(const std::string& keyPath) {
    const QJsonValue key = ReadAll().value(QString::fromStdString(keyPath));
    if (!key.isObject()) {
        return nullptr;
    }
    return std::make_unique<JsonSettingsKey>(nullptr, QString::fromStdString(keyPath),
                                             key.toObject());
}

std::unique_ptr<ISettingsKey> JsonSettingsStore::OpenForWriting(const std::string& keyPath) {
    const QString path = QString::fromStdString(keyPath);
    const QJsonValue key = ReadAll().value(path);
    QJsonObject values = key.isObject() ? key.toObject() : QJsonObject();
    // Opening for writing creates the key, as the store's keys are made on opening.
    if (!key.isObject() && !StoreKey(path, values)) {
        return nullptr;
    }
    return std::make_unique<JsonSettingsKey>(this, path, std::move(values));
}

bool JsonSettingsStore::StoreKey(const QString& keyPath, const QJsonObject& values) {
    QJsonObject all = ReadAll();
    all.insert(keyPath, values);
    if (!QDir().mkpath(QFileInfo(fileName_).absolutePath())) {
        return false;
    }
    // QSaveFile writes beside the target and renames over it on commit.
    // Unbuffered, so that a full disk fails the write itself: a buffered
    // write that fails only at commit still renames the empty file over the
    // old one.
    QSaveFile file(fileName_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return false;
    }
    const QByteArray bytes = QJsonDocument(all).toJson(QJsonDocument::Indented);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace pomarelle
