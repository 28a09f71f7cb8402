#pragma once

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRect>
#include <QSize>

// Where the window's controls must stand and the size of its client area, in logical pixels:
// windowlayout.json (built into the suite), typed in twips apart from the program's own table,
// so that a wrong entry there fails the tests.
struct ExpectedLayout {
    QMap<QString, QRect> places; // by control name
    QSize clientSize;
};

inline ExpectedLayout expectedLayout()
{
    QFile file(QStringLiteral(":/windowlayout.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("windowlayout.json is not built into the suite");
    const QJsonObject layout = QJsonDocument::fromJson(file.readAll()).object();
    const int twips = layout[u"twipsPerPixel"].toInt();
    if (twips <= 0)
        qFatal("windowlayout.json gives no twips per pixel");
    const auto pixels = [&](const QJsonValue& value) {
        if (value.toInt() % twips != 0)
            qFatal("windowlayout.json: %d twips is no whole pixel", value.toInt());
        return value.toInt() / twips;
    };
    ExpectedLayout expected;
    const QJsonArray client = layout[u"clientArea"].toArray();
    expected.clientSize = QSize(pixels(client[0]), pixels(client[1]));
    const QJsonObject controls = layout[u"controls"].toObject();
    for (auto control = controls.begin(); control != controls.end(); ++control) {
        const QJsonArray place = control.value().toArray();
        expected.places.insert(control.key(),
            QRect(pixels(place[0]), pixels(place[1]), pixels(place[2]), pixels(place[3])));
    }
    if (expected.places.size() != 10 || expected.clientSize.isEmpty())
        qFatal("windowlayout.json no longer reads as ten places and a client area");
    return expected;
}
