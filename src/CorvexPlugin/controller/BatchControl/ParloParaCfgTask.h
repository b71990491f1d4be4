#pragma once

#include "Common/Device/DeviceTask.h"
#include "controller/BatchControl/BatchTaskInfo.h"

#include "kalui/GenericDS.h"

#include <QByteArray>

namespace CorvexPlugin {

class HttpClient;

// Writes one platform-access template row to its device over the device's HTTP API: reads the Parlo document,
// changes the row's set values and writes it back. Re-reads the device facts after the SDK login first. One
// whole-device row.
class ParloParaCfgTask : public DeviceTask
{
    Q_OBJECT

public:
    static constexpr int HttpTimeoutMs = 15000;

    void setTaskInfo(const ParloTaskInfo &info);
    void execute() override;

    // The document to write: the device's document (edited in place: copies share it) with the row's set values,
    // or a new Parlo document when the tree is empty, written in the encoding it was read in. 0, or CodeBodyNotMade
    // with `body` empty for a document that cannot be written back so, the reason in `refusal` when one is given.
    int updateParloConfig(kalui::GenericDS document, QByteArray &body, DocumentRefusal *refusal = nullptr) const;

private:
    // The device's document (edited in place) with the row's set values, or a new Parlo document for an empty tree.
    kalui::GenericDS patched(kalui::GenericDS document) const;
    // The device's document, or an empty tree with the status saying why there is none (0 for an empty reply);
    // `refusal` says why a reply the device gave is not its document.
    kalui::GenericDS getParloConfig(HttpClient &client, int &status, DocumentRefusal &refusal) const;
    // Writes the document; `refusal` says why a reply to it could not be read.
    void setParloConfig(HttpClient &client, int &status, const QByteArray &document, DocumentRefusal &refusal) const;
    QByteArray url() const;

    ParloTaskInfo m_info;
};

} // namespace CorvexPlugin
