#ifndef OVRIN_PREVIEW_PUMP_H
#define OVRIN_PREVIEW_PUMP_H

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// The picture of one live view: a worker fetches the channel's frames a few times a second and the GUI
// thread draws the newest into the window whose native handle the caller gave. Without a widget of this
// process behind the handle (or without a widget application) nothing is fetched or drawn.
class OvrinPreviewPump
{
public:
    // Fetches one encoded frame; returns an SDK error number (0 on success).
    using FetchFrame = std::function<int(std::string &frame)>;

    static std::unique_ptr<OvrinPreviewPump> start(uintptr_t window, FetchFrame fetch);
    // Stops and joins the worker; the window is left as it was before the first frame.
    ~OvrinPreviewPump();

    OvrinPreviewPump(const OvrinPreviewPump &) = delete;
    OvrinPreviewPump &operator=(const OvrinPreviewPump &) = delete;

private:
    struct Private;
    explicit OvrinPreviewPump(std::unique_ptr<Private> d);
    std::unique_ptr<Private> d;
};

#endif
