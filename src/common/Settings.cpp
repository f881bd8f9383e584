/*
 * Opens the shared settings store and reads or writes its values as text. The functions taking a
 * Key build the stored name and the default from it, then go through settingText(), so lists and
 * missing values are treated alike.
 */
#include "common/Settings.h"

#include <QSettings>

namespace fenmoor {

std::unique_ptr<QSettings> openSettings() {
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\Fenmoor"),
                                       QSettings::NativeFormat);
#else
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("Fenmoor"));
#endif
}

QString settingText(const QSettings& settings, const QString& key, const QString& fallback) {
    const QVariant value = settings.value(key);
    // A stored empty text is valid and comes back empty; only a missing value gives the fallback.
    if (!value.isValid())
        return fallback;
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

namespace settings {

QString path(const Key& key) {
    const QString name = QString::fromUtf8(key.name);
#ifndef Q_OS_WIN
    if (qstrcmp(key.section, "General") == 0)
        return name;
#endif
    return QString::fromUtf8(key.section) + QLatin1Char('/') + name;
}

QString defaultValue(const Key& key) {
    return key.computedFallback ? key.computedFallback() : QString::fromUtf8(key.fallback);
}

QString text(const QSettings& settings, const Key& key) {
    return settingText(settings, path(key), defaultValue(key));
}

QString text(const Key& key) {
    return text(*openSettings(), key);
}

int positiveNumber(const QSettings& settings, const Key& key) {
    bool ok = false;
    // The empty fallback makes a missing value fail the conversion, so it ends at the default just
    // as "abc", "0" or "-5" does.
    const int value = settingText(settings, path(key), QString()).trimmed().toInt(&ok, 10);
    return ok && value > 0 ? value : defaultValue(key).toInt();
}

void setText(QSettings& settings, const Key& key, const QString& value) {
    settings.setValue(path(key), value);
}

void setText(const Key& key, const QString& value) {
    // The temporary QSettings lives until the end of the statement, and its destructor writes out
    // the change.
    setText(*openSettings(), key, value);
}

} // namespace settings

} // namespace fenmoor
