#pragma once

#include <cstddef>

// Every datagram a test program sends (the library's and the in-process simulator's) can be watched, e.g. to prove
// that no secret crosses the wire in clear. The observer runs on the sending thread; null switches it off.
using DatagramObserver = void (*)(const void *data, size_t size);
void setDatagramObserver(DatagramObserver observer);

// Decides, on the sending thread, whether a datagram leaves: false makes its send fail (ENETUNREACH) with nothing
// sent, as when the route is gone; the gate may also hold the thread a while first. Null lets every datagram leave.
using DatagramGate = bool (*)(const void *data, size_t size);
void setDatagramGate(DatagramGate gate);

// Runs on the sending thread once a datagram has left by sendto (after the real send returned): a test can act between
// a send and what the sender does next. Null switches it off.
void setDatagramSentObserver(DatagramObserver observer);
