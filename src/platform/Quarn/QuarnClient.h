#pragma once

#include "QuarnSettings.h"
#include "wire/QuarnMessage.h"

#include <string>
#include <vector>

// One request to one device and its reply: the device is found by serial or MAC (from discovery, else by a
// targeted inquiry), the arguments travel sealed for that device's key alone, the reply is matched by transaction
// id and sender, and the whole exchange ends within the configured time-out.
class QuarnClient
{
public:
    struct Reply
    {
        int result = -1;
        int error = 0;
        std::string output;
        ~Reply();
    };

    // Returns 0 and fills reply when the device answered (its result may still be a failure), else an error code.
    static int transact(bool bySerial, const std::string &target, QuarnWire::Operation operation,
                        std::vector<QuarnWire::Field> &arguments, Reply &reply);
};
