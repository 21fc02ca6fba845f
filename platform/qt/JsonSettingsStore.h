#pragma once

#include <string>

#include <QJsonObject>
#include <QString>

#include "platform/SettingsStore.h"

namespace pomarelle {

// The per-user settings as one JSON file: an object whose members are the
// key paths, each an object of named values. Strings are JSON strings and
// 32-bit integers JSON integers, so a value of the other type reads as a
// failure. Every write replaces the file atomically; a file that cannot be
// read or parsed counts as empty, and the next write replaces it whole.
class JsonSettingsStore : public ISettingsStore {
public:
    explicit JsonSettingsStore(QString fileName);

    // $XDG_CONFIG_HOME/pomarelle/settings.json, else ~/.config/pomarelle/settings.json.
    static QString DefaultFileName();

    std::unique_ptr<ISettingsKey> OpenForReading(const std::string& keyPath) override;
    std::unique_ptr<ISettingsKey> OpenForWriting(const std::string& keyPath) override;

    // Stores one key's values in the file, the other keys kept; false when
    // the file cannot be written.
    bool StoreKey(const QString& keyPath, const QJsonObject& values);

private:
    QJsonObject ReadAll() const;

    QString fileName_;
};

} // namespace pomarelle
