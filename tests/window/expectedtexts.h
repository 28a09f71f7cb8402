#pragma once

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

// The window's text called name: windowtexts.json (built into the suite), typed apart from the
// program's own texts, so that a wrong text there fails the tests.
inline QString expectedText(const QString& name)
{
    QFile file(QStringLiteral(":/windowtexts.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("windowtexts.json is not built into the suite");
    const QJsonValue text = QJsonDocument::fromJson(file.readAll()).object().value(name);
    if (!text.isString())
        qFatal("windowtexts.json has no text %s", qPrintable(name));
    return text.toString();
}
