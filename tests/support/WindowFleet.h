#pragma once

// What the window tests against simulated devices share beyond the fleet itself: what a simulated device holds
// (read and changed under its lock), the side panel that is open and the panels' common fields. A test class
// derives from QObject first, then from this.
#include "FleetFixture.h"

#include "ui/BaseWidget/BaseWidget.h"
#include "ui/Common/DeviceList/DeviceFilterProxyModel.h"
#include "ui/MainWidget/DeviceListModel.h"
#include "ui/MainWidget/DeviceMultiPageTableView.h"

#include "kalui/PathComboBox.h"
#include "kalui/PushButton.h"
#include "kalui/TableDelegate.h"
#include "kalui/TableView.h"

class WindowFleet : public FleetFixture
{
public:
    static QByteArray integrateDocument(const QByteArray &blocks)
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Integrate version=\"2.0\" "
               "xmlns=\"urn:corvex:ordal:ver20\">\n"
            + blocks + "</Integrate>\n";
    }
    // A settings template as the panels read it: title, header, a blank line, then the rows.
    static QByteArray templateText(const QStringList &rows)
    {
        return (QStringList{QStringLiteral("title"), QStringLiteral("a,b,c"), QString()} + rows).join('\n').toUtf8()
            + '\n';
    }

protected:
    void stopWindow() { stopFleet(); }

    // Runs what under the device's lock.
    template <typename Read>
    auto read(const char *address, Read what)
    {
        return SimulatorFixture::withDevice(m_simulator, address, what);
    }
    // The record as the device holds it (its default until written).
    QByteArray record(const char *address, uint32_t command, int channel)
    {
        return QByteArray::fromStdString(SimulatorFixture::record(m_simulator, address, command, channel));
    }
    void setRecord(const char *address, uint32_t command, int channel, const QByteArray &bytes)
    {
        SimulatorFixture::setRecord(m_simulator, address, command, channel, bytes.toStdString());
    }
    void setRecordByte(const char *address, uint32_t command, int channel, int offset, char value)
    {
        QByteArray bytes = record(address, command, channel);
        bytes[offset] = value;
        setRecord(address, command, channel, bytes);
    }
    QByteArray document(const char *address, const char *path)
    {
        return read(address, [&](devsim::DeviceState &device) {
            const std::string *text = device.document(path);
            return text ? QByteArray::fromStdString(*text) : QByteArray();
        });
    }
    void setDocument(const char *address, const char *path, const QByteArray &text)
    {
        read(address, [&](devsim::DeviceState &device) {
            device.setDocument(path, text.toStdString());
            return 0;
        });
    }
    int counter(const char *address, const char *name)
    {
        return read(address, [&](devsim::DeviceState &device) { return device.counters[name]; });
    }
    // A file in the program folder; its path.
    QString file(const QString &name, const QByteArray &bytes)
    {
        m_home.writeFile(name, bytes);
        return m_home.filePath(name);
    }

    // The open side panel: the panel animation's target when it is shown.
    QWidget *openPanel() const
    {
        auto *panel = qobject_cast<QWidget *>(m_window->panelAnimation()->targetObject());
        return panel && panel->isVisible() ? panel : nullptr;
    }
    bool settled() const { return m_window->panelAnimation()->state() == QAbstractAnimation::Stopped; }
    template <typename T>
    static T *child(QWidget *panel, const char *name)
    {
        T *widget = panel->findChild<T *>(QLatin1String(name));
        if (!widget)
            qWarning() << "no" << name << "in" << panel->metaObject()->className();
        return widget;
    }
    static void setPath(QWidget *panel, const QString &path)
    {
        child<kalui::PathComboBox>(panel, "pathComboBox")->setEditText(path);
    }
    static void confirm(QWidget *panel)
    {
        QTest::mouseClick(static_cast<CorvexPlugin::BaseWidget *>(panel)->confirmButton(), Qt::LeftButton);
    }
};
