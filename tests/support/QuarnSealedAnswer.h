#pragma once

#include "QuarnEnvelope.h"
#include "QuarnMessage.h"

#include <cstdint>
#include <string>

// A device's side of a request: opens it with the device's key and seals the answer, "done" unless told otherwise.
// False when the request was not sealed for that key; reply then stays as it was.
inline bool answerSealedRequest(const QuarnWire::KeyPair &key, const QuarnWire::Message &request, std::string &reply,
                                uint32_t result = 1, uint32_t error = 0)
{
    const std::string *clientKey = request.find(QuarnWire::TagClientKey);
    std::string shared;
    QuarnWire::SessionKeys keys;
    std::string plaintext;
    if (!clientKey || !key.agree(*clientKey, shared)
        || !QuarnWire::deriveSessionKeys(shared, *clientKey, key.publicKey(), keys)
        || !QuarnWire::open(request, keys.request, plaintext))
        return false;
    QuarnWire::Message answer;
    answer.type = QuarnWire::MessageType::Reply;
    answer.transactionId = request.transactionId;
    if (QuarnWire::seal(answer, keys.reply,
                        QuarnWire::encodeFields({QuarnWire::u32Field(QuarnWire::TagResult, result),
                                                 QuarnWire::u32Field(QuarnWire::TagError, error)})))
        reply = answer.encode();
    return true;
}
