#pragma once

#include "QuarnLoopbackLan.h"
#include "QuarnSealedAnswer.h"

#include "QuarnDeviceInfo.h"
#include "QuarnEnvelope.h"
#include "QuarnMessage.h"
#include "QuarnRecordCodec.h"

#include <netinet/in.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

// A device on 127.0.0.1 speaking the discovery protocol: announces its record with its key to whoever sent the
// last inquiry without target, answers targeted inquiries for its serial or MAC (after a delay) when told to,
// opens requests sealed for its key and answers them with success. Counts every request that reached it.
class QuarnDevicePeer
{
public:
    explicit QuarnDevicePeer(const QUARN_DEVICE_INFO_V40 &record, std::shared_ptr<QuarnWire::KeyPair> key = nullptr)
        : m_record(record)
        , m_key(key ? std::move(key) : std::make_shared<QuarnWire::KeyPair>())
        , m_lan({[this](const QuarnWire::Message &request, const sockaddr_in &from) { answer(request, from); },
                 [this](const QuarnWire::Message &inquiry, const sockaddr_in &from) { onInquiry(inquiry, from); },
                 [this] { sendDueAnswers(); }})
    {
        if (!m_key->isValid())
            m_key->generate();
    }
    bool open() { return m_lan.open(); }
    std::string target() const { return m_lan.target(); }
    std::shared_ptr<QuarnWire::KeyPair> key() const { return m_key; }
    // Answers inquiries without target (so it stays known) or not.
    void answerInquiries(bool on) { m_inquiryDelayMs = on ? 0 : -1; }
    // Answers inquiries without target this long after they came, as a device spreads its answers; -1: never.
    void answerInquiriesAfter(int delayMs) { m_inquiryDelayMs = delayMs; }
    // Answers inquiries targeted at its serial or MAC, this long after they came; -1: never.
    void answerTargeted(int delayMs) { m_targetedDelayMs = delayMs; }
    void setRecord(const QUARN_DEVICE_INFO_V40 &record)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_record = record;
    }
    bool knowsLibrary() const { return m_lan.knowsLibrary(); }
    int requests() const { return m_requests; }
    int opened() const { return m_opened; }
    int targetedInquiries() const { return m_targeted; }
    // Announces with this public key instead of its own, as a forger that copied it would.
    void forgeKey(const std::string &publicKey)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_forgedKey = publicKey;
    }

    // Its own record, or another one from the same socket (so in order with the ones before).
    bool announce(bool goodbye = false) { return announce(record(), goodbye); }
    bool announce(const QUARN_DEVICE_INFO_V40 &record, bool goodbye = false)
    {
        return m_lan.announce(record, announcedKey(), goodbye ? QuarnWire::FlagGoodbye : 0);
    }

private:
    QUARN_DEVICE_INFO_V40 record()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_record;
    }
    std::string announcedKey()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_forgedKey.empty() ? m_key->publicKey() : m_forgedKey;
    }
    std::string answerTo() { return QuarnLoopbackLan::announcement(record(), announcedKey(), QuarnWire::FlagAnswer); }
    // On the socket's thread, like the two below.
    void sendDueAnswers()
    {
        for (auto it = m_pending.begin(); it != m_pending.end();) {
            if (std::chrono::steady_clock::now() < it->first) {
                ++it;
                continue;
            }
            m_lan.sendTo(it->second, answerTo());
            it = m_pending.erase(it);
        }
    }
    void onInquiry(const QuarnWire::Message &inquiry, const sockaddr_in &from)
    {
        const std::string *serial = inquiry.find(QuarnWire::TagTargetSerial);
        const std::string *mac = inquiry.find(QuarnWire::TagTargetMac);
        const QUARN_DEVICE_INFO_V40 own = record();
        if (!serial && !mac) {
            if (m_inquiryDelayMs == 0)
                m_lan.sendTo(from, answerTo());
            else if (m_inquiryDelayMs > 0)
                m_pending.emplace_back(std::chrono::steady_clock::now() + std::chrono::milliseconds(m_inquiryDelayMs),
                                       from);
            return;
        }
        ++m_targeted;
        // Its MAC in any letter case, as a device compares MAC texts.
        if (m_targetedDelayMs >= 0
            && ((serial && *serial == QuarnWire::fieldText(own.serialNumber))
                || (mac && lowerCase(*mac) == lowerCase(QuarnWire::fieldText(own.macAddress)))))
            m_pending.emplace_back(std::chrono::steady_clock::now() + std::chrono::milliseconds(m_targetedDelayMs),
                                   from);
    }
    static std::string lowerCase(std::string text)
    {
        for (char &c : text)
            c = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
        return text;
    }
    // Opens what was sealed for its key and says "done".
    void answer(const QuarnWire::Message &request, const sockaddr_in &from)
    {
        ++m_requests;
        std::string reply;
        if (!answerSealedRequest(*m_key, request, reply))
            return;
        ++m_opened;
        if (!reply.empty())
            m_lan.sendTo(from, reply);
    }

    QUARN_DEVICE_INFO_V40 m_record;
    std::shared_ptr<QuarnWire::KeyPair> m_key;
    std::string m_forgedKey;
    std::mutex m_mutex;
    std::atomic<int> m_inquiryDelayMs{-1};
    std::atomic<int> m_targetedDelayMs{-1};
    std::atomic<int> m_requests{0};
    std::atomic<int> m_opened{0};
    std::atomic<int> m_targeted{0};
    std::vector<std::pair<std::chrono::steady_clock::time_point, sockaddr_in>> m_pending; // targeted answers due
    QuarnLoopbackLan m_lan; // last: its thread stops before the rest goes
};
