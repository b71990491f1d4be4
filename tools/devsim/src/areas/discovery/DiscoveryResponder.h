#ifndef DEVSIM_DISCOVERY_RESPONDER_H
#define DEVSIM_DISCOVERY_RESPONDER_H

#include "DiscoveryProfile.h"

#include "QuarnDeviceInfo.h"
#include "QuarnEnvelope.h"

#include <boost/asio/ip/udp.hpp>

#include <chrono>
#include <deque>
#include <functional>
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
        // An answer to an inquiry: a late one is composed when it leaves, so it never tells old news, and an asker
        // has one waiting at a time.
        bool answer = false;
    };

    // Carries out a network change (0 keeps a port): opens what the device needs at the new place while the old
    // one still serves, then moves the device there; complete receives what finishes the move once the reply has
    // left from the old address. False with a message, and nothing changed, when the device cannot move there.
    using Move = std::function<bool(const std::string &address, uint16_t sdkPort, uint16_t httpPort,
                                    std::function<void()> &complete, std::string &error)>;

    DiscoveryResponder(Device &device, const DiscoveryProfile &profile);
    // Before the first datagram; without it every network change is refused.
    void setMove(Move move) { m_move = std::move(move); }

    // A datagram that reached the device, directly or through the group. When the device moves (a network
    // change), afterReply receives what finishes the move once the replies have left from the old address.
    void onDatagram(const std::string &bytes, const Endpoint &from, std::vector<Outgoing> &out,
                    std::function<void()> &afterReply);
    // A volunteered announce to everyone who asked recently (after a change); nothing while vanished.
    void announce(std::vector<Outgoing> &out, bool goodbye = false);
    // The answer to an inquiry as of now; empty while the device is vanished.
    std::string answer() const;

    Json::Value toJson() const;
    // The last kCommandLogEntries requests opened, oldest first.
    Json::Value commandLog() const;
    void clearCommandLog();
    // Each sealed request opened adds an entry: the oldest go, so a flood of requests holds no more than this.
    static constexpr size_t kCommandLogEntries = 2000;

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
                   std::function<void()> &afterReply);
    Result carryOut(uint16_t operation, const std::vector<QuarnWire::Field> &fields, Json::Value &log,
                    std::function<void()> &afterReply);
    Result activate(const std::vector<QuarnWire::Field> &fields);
    Result modifyNetParam(const std::vector<QuarnWire::Field> &fields, Json::Value &log,
                          std::function<void()> &afterReply);
    Result getConfig(uint32_t type, const std::vector<QuarnWire::Field> &fields);
    Result setConfig(uint32_t command, const std::vector<QuarnWire::Field> &fields, Json::Value &log);
    Result resetPassword(const std::vector<QuarnWire::Field> &fields, Json::Value &log);
    Result resetDefault(const std::vector<QuarnWire::Field> &fields, Json::Value &log);
    bool passwordMatches(const std::string &password) const;
    void setAdminPassword(const std::string &password);

    Device &m_device;
    Move m_move;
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
    std::deque<Json::Value> m_log;
};

// The device's rule for new admin passwords: at least 8 bytes and 2 character classes, not containing "admin".
bool acceptableDevicePassword(const std::string &password);

} // namespace devsim

#endif
