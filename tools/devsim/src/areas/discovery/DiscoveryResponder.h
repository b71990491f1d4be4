#ifndef DEVSIM_DISCOVERY_RESPONDER_H
#define DEVSIM_DISCOVERY_RESPONDER_H

#include "DiscoveryProfile.h"

#include "QuarnDeviceInfo.h"
#include "QuarnEnvelope.h"

#include <boost/asio/ip/udp.hpp>

#include <chrono>
#include <deque>
#include <json/json.h>
#include <string>
#include <vector>

namespace devsim {

class Device;

// The discovery side of one simulated device: answers inquiries with its discovery record, opens sealed requests
// meant for it and carries them out (activation, network change, configuration reads and writes, password resets),
// keeps a command log without secrets, and applies its discovery faults. Guarded by the device state's mutex.
class DiscoveryResponder
{
public:
    using Endpoint = boost::asio::ip::udp::endpoint;
    struct Outgoing {
        Endpoint to;
        std::string datagram;
        int delayMs = 0;
        bool answer = false; // an answer to an inquiry: composed when it leaves, so it never tells old news
    };

    DiscoveryResponder(Device &device, const DiscoveryProfile &profile);

    // A datagram that reached the device, directly or through the group. When the device has to move (a network
    // change), moveTo receives its new address; the replies leave from the old one first.
    void onDatagram(const std::string &bytes, const Endpoint &from, std::vector<Outgoing> &out, std::string &moveTo);
    // A volunteered announce to everyone who asked recently (after a change); nothing while vanished.
    void announce(std::vector<Outgoing> &out, bool goodbye = false);
    // The answer to an inquiry as of now; empty while the device is vanished.
    std::string answer() const;

    Json::Value toJson() const;
    Json::Value commandLog() const;
    void clearCommandLog();

    QUARN_DEVICE_INFO_V40 record() const;
    Device &device() { return m_device; }

private:
    struct Question {
        int id = 0;
        std::string answer;
    };
    struct Result {
        int value = 1;
        int error = 0;
        std::string output;
    };
    struct Cached {
        std::string clientKey;
        std::string reply;
    };

    // The fleet's profile as requests changed it, under the live changes of the fault "discovery".
    DiscoveryProfile effective() const;
    QUARN_DEVICE_INFO_V40 recordLocked() const;
    std::string announceLocked(bool answer, bool goodbye) const;
    void noteListener(const Endpoint &from);
    void onInquiry(const QuarnWire::Message &message, const Endpoint &from, std::vector<Outgoing> &out);
    void onRequest(const QuarnWire::Message &message, const Endpoint &from, std::vector<Outgoing> &out,
                   std::string &moveTo);
    Result carryOut(uint16_t operation, const std::vector<QuarnWire::Field> &fields, Json::Value &log,
                    std::string &moveTo);
    Result activate(const std::vector<QuarnWire::Field> &fields);
    Result modifyNetParam(const std::vector<QuarnWire::Field> &fields, Json::Value &log, std::string &moveTo);
    Result getConfig(uint32_t type, const std::vector<QuarnWire::Field> &fields);
    Result setConfig(uint32_t command, const std::vector<QuarnWire::Field> &fields, Json::Value &log);
    Result resetPassword(const std::vector<QuarnWire::Field> &fields, Json::Value &log);
    Result resetDefault(const std::vector<QuarnWire::Field> &fields, Json::Value &log);
    bool passwordMatches(const std::string &password) const;
    void setAdminPassword(const std::string &password);

    Device &m_device;
    DiscoveryProfile m_profile;
    QuarnWire::KeyPair m_key;
    std::string m_publicKey;
    std::vector<Question> m_questions;
    std::string m_verificationCode;
    std::string m_guid; // printable, so a GUID file never holds a zero byte
    std::string m_keyRequest;
    int m_wrongCodes = 0; // wrong restore codes in a row
    std::chrono::steady_clock::time_point m_restoreLockedUntil;
    std::deque<Cached> m_replies; // answers to repeated requests, and replay protection
    std::vector<std::pair<Endpoint, std::chrono::steady_clock::time_point>> m_listeners;
    Json::Value m_log{Json::arrayValue};
};

// The device's rule for new admin passwords: at least 8 bytes and 2 character classes, not containing "admin".
bool acceptableDevicePassword(const std::string &password);

} // namespace devsim

#endif
