#pragma once

// A port that plays a scripted display on a virtual clock, so that waits of
// seconds take no time, and that records what a transaction did with it.

#include "Port.h"
#include "Protocol.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

class ScriptedPort final : public vez::Port {
public:
    // ---- the script
    QStringList listed;
    vez::PortFailure openFailure = vez::PortFailure::None;
    QByteArray waitingAtOpen;   // input that is already waiting when the port opens
    int drainFailsAtByte = 0;   // the n-th byte sent (from 1) does not leave the driver
    int linkLostAtByte = 0;     // the line hangs up as the n-th byte is sent
    qint64 linkLostAtMs = -1;   // the line hangs up at this time during a wait
    qint32 refusedBaudRate = 0; // open() at this rate fails as the adapter refuses it
    qint64 stopAtMs = -1;       // someone asks the port to stop at this time during a wait
    // Runs once, as the first wait begins: what else happens while a
    // transaction waits for the display (a user clicking, for example).
    std::function<void()> duringFirstWait;

    // Arrives at this time after the port opened.
    void arriveAt(qint64 atMs, const QByteArray& bytes) { m_arrivals.push_back({atMs, bytes}); }
    // Arrives delayMs after the tool has sent sentCount bytes.
    void replyAfterSent(int sentCount, const QByteArray& bytes, int delayMs = 0) {
        m_replies.push_back({sentCount, delayMs, bytes});
    }

    // ---- what happened
    QByteArray sent;
    QString openedDevice;
    vez::LineSettings openedSettings;
    int openCount = 0;
    qint64 now = 0;

    QStringList listedPortNames() const override { return listed; }

    vez::PortError open(const QString& device, const vez::LineSettings& settings) override {
        if (openFailure != vez::PortFailure::None)
            return {openFailure, device, {}, {}, QStringLiteral("scripted failure")};
        if (settings.baudRate == refusedBaudRate)
            return {vez::PortFailure::UnsupportedSettings,
                    device,
                    {},
                    {},
                    QStringLiteral("scripted refusal")};
        m_open = true;
        m_linkError = {};
        ++openCount;
        openedDevice = device;
        openedSettings = settings;
        m_input = waitingAtOpen;
        deliverDue();
        return {};
    }

    void close() override {
        m_open = false;
        m_input.clear();
    }

    bool isOpen() const override { return m_open; }

    vez::PortError sendByte(std::uint8_t byte) override {
        if (!m_open)
            return {vez::PortFailure::LinkLost, openedDevice, {}, {}, {}};
        const int number = static_cast<int>(sent.size()) + 1;
        if (number == linkLostAtByte) {
            loseLink();
            return m_linkError;
        }
        sent.append(static_cast<char>(byte));
        if (number == drainFailsAtByte) {
            now += vez::protocol::DrainLimitMs;
            return {vez::PortFailure::DrainTimeout, openedDevice, {}, {}, {}};
        }
        for (const Reply& reply : m_replies) {
            if (reply.afterSent == number)
                m_arrivals.push_back({now + reply.delayMs, reply.bytes});
        }
        deliverDue();
        return {};
    }

    int bytesWaiting() const override { return static_cast<int>(m_input.size()); }
    QByteArray readAll() override { return std::exchange(m_input, {}); }

    void waitForMoreInput(int limitMs) override {
        if (!m_open)
            return;
        if (duringFirstWait)
            std::exchange(duringFirstWait, {})();
        qint64 wake = now + limitMs;
        for (const Arrival& arrival : m_arrivals)
            wake = std::min(wake, arrival.atMs);
        if (linkLostAtMs >= now)
            wake = std::min(wake, linkLostAtMs);
        if (stopAtMs >= now)
            wake = std::min(wake, stopAtMs);
        now = wake;
        deliverDue();
        if (linkLostAtMs >= 0 && now >= linkLostAtMs)
            loseLink();
        if (stopAtMs >= 0 && now >= stopAtMs)
            requestStop();
    }

    vez::PortError linkError() const override { return m_linkError; }
    qint64 clockMs() const override { return now; }

private:
    struct Arrival {
        qint64 atMs;
        QByteArray bytes;
    };
    struct Reply {
        int afterSent;
        int delayMs;
        QByteArray bytes;
    };

    void deliverDue() {
        std::stable_sort(m_arrivals.begin(), m_arrivals.end(),
                         [](const Arrival& a, const Arrival& b) { return a.atMs < b.atMs; });
        while (!m_arrivals.empty() && m_arrivals.front().atMs <= now) {
            m_input.append(m_arrivals.front().bytes);
            m_arrivals.erase(m_arrivals.begin());
        }
    }

    // Bytes that arrived before stay readable; the port closes itself.
    void loseLink() {
        m_linkError = {vez::PortFailure::LinkLost, openedDevice, {}, {}, QStringLiteral("hang-up")};
        m_open = false;
    }

    bool m_open = false;
    QByteArray m_input;
    vez::PortError m_linkError;
    std::vector<Arrival> m_arrivals;
    std::vector<Reply> m_replies;
};
