/*
 * Info reads what each requested port's display holds, and never writes to it. First each port's
 * identity is looked up from the system's serial list. A DisplaySearch then probes the ports, and
 * its progress and portFinished signals feed the board: a line per port, plus the JSON that
 * displayInfoJson builds. After the search, text mode prints every port's identity and, where a
 * display answered, its record. The status is Success only when every port found a display.
 */
#include "DisplayInfo.h"

#include "DisplaySearch.h"
#include "FindCommand.h"
#include "PortBoard.h"
#include "RecordReport.h"
#include "SettingsDescription.h"

#include <QCoreApplication>

#include <algorithm>

namespace vez::cli {

namespace {

// The texts of this file, for translation.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(DisplayInfo)
};

// An empty text becomes JSON null rather than "", so scripts can test for absence.
QJsonValue textOrNull(const QString& text) {
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

QJsonValue idOrNull(const std::optional<quint16>& id) {
    return id ? QJsonValue(usbIdDigits(*id)) : QJsonValue();
}

// Under the ports' lines: each port's identity, and what its display holds.
QString factsText(const QList<PortTarget>& ports, const QList<PortIdentity>& identities,
                  const QList<ProbeResult>& results) {
    QString text;
    // ports, identities and results are read by the same index, so the three lists must be in the
    // same order and of equal length.
    for (qsizetype i = 0; i < ports.size(); ++i) {
        //: Above the facts of one port: %1 is the port, %2 what tells it from others, such as
        //: "FT232R USB UART (FTDI), USB 0403:6001, serial A50285BI, /dev/ttyUSB0".
        text += u'\n' + Text::tr("%1: %2").arg(ports.at(i).text, identities.at(i).summary) + u'\n';
        // A port with no display gets only its identity line.
        if (results.at(i).found())
            text += describeRecord(results.at(i).record);
    }
    return text;
}

} // namespace

QJsonObject identityJson(const PortIdentity& identity) {
    return QJsonObject{
        {QStringLiteral("device"), identity.device},
        {QStringLiteral("by-id"), textOrNull(identity.stableName)},
        {QStringLiteral("usb-vendor-id"), idOrNull(identity.vendorId)},
        {QStringLiteral("usb-product-id"), idOrNull(identity.productId)},
        {QStringLiteral("manufacturer"), textOrNull(identity.manufacturer)},
        {QStringLiteral("product"), textOrNull(identity.product)},
        {QStringLiteral("serial-number"), textOrNull(identity.serialNumber)},
        {QStringLiteral("summary"), identity.summary},
    };
}

QJsonObject displayInfoJson(const PortTarget& port, const PortIdentity& identity,
                            const ProbeResult& result) {
    // Building on find's per-port object keeps info's JSON a superset of find's keys, with found,
    // settings and identity added.
    QJsonObject object = probeResultJson(port, result);
    object.insert(QStringLiteral("found"), result.found());
    // settings is left out entirely, not set to null, when no display answered.
    if (result.found())
        object.insert(QStringLiteral("settings"), describeSettings(result.record));
    object.insert(QStringLiteral("identity"), identityJson(identity));
    return object;
}

int runInfo(const Request& request) {
    const QList<SystemSerialPort> listed = systemSerialPorts();
    const RootedSystem system;
    QList<PortIdentity> identities;
    // Identities are appended in port order, so the signal's index selects the matching identity
    // in the lambda below.
    for (const PortTarget& port : request.ports)
        identities.append(identifyPort(port.device, listed, system));

    PortBoard board(PortBoard::styleFor(request.json), request.ports, false);
    // The request's port factory is passed on, so --trace also records info's probes.
    DisplaySearch search({{}, request.makePort});
    QObject::connect(&search, &DisplaySearch::progress,
                     [&board](int index, const ProbeProgress& progress) {
                         board.showProgress(index, describeProbeProgress(progress));
                     });
    QObject::connect(&search, &DisplaySearch::portFinished,
                     [&](int index, const ProbeResult& result) {
                         board.showOutcome(index, probeOutcomeLine(result),
                                           displayInfoJson(request.ports.at(index),
                                                           identities.at(index), result));
                     });
    const QList<ProbeResult> results = search.run(request.ports);
    if (!request.json)
        printOut(factsText(request.ports, identities, results));
    // With no ports at all, all_of is true and the status is Success.
    const bool allFound = std::all_of(results.begin(), results.end(),
                                      [](const ProbeResult& result) { return result.found(); });
    return allFound ? exitcode::Success : exitcode::PortFailed;
}

} // namespace vez::cli
