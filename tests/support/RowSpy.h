#pragma once

// The result rows a signal sends: each as the list of its six values (address, port, kind, item, channel, code), as
// the tests compare them, and whole, with its request and reason, in rows(). Like QSignalSpy, a row
// is recorded in the thread that sends it. Header only: for tests that link the plug-in's core.
#include "Common/Device/ResultRow.h"

#include <QList>
#include <QObject>
#include <QVariant>
#include <QVector>
#include <QtTest/QTest>

class RowSpy : public QObject, public QList<QVariantList>
{
public:
    template <typename Sender, typename Owner>
    RowSpy(const Sender *sender, void (Owner::*signal)(const CorvexPlugin::ResultRow &))
    {
        CorvexPlugin::registerResultRowMetaType();
        m_valid = bool(QObject::connect(
            sender, signal, this, [this](const CorvexPlugin::ResultRow &row) { record(row); }, Qt::DirectConnection));
        // A spy that hears nothing would let a test that expects no row pass whatever is sent.
        if (!m_valid)
            QTest::qFail("RowSpy: the signal could not be connected", __FILE__, __LINE__);
    }

    bool isValid() const { return m_valid; }
    const QVector<CorvexPlugin::ResultRow> &rows() const { return m_rows; }
    // Waits for the next row, as QSignalSpy::wait does for the next signal.
    bool wait(int timeout = 5000)
    {
        const int before = count();
        return QTest::qWaitFor([this, before] { return count() > before; }, timeout);
    }

    static QVariantList values(const CorvexPlugin::ResultRow &row)
    {
        return {row.ip, row.port, row.kind, row.item, row.channel, row.code};
    }

private:
    void record(const CorvexPlugin::ResultRow &row)
    {
        m_rows.append(row);
        append(values(row));
    }

    QVector<CorvexPlugin::ResultRow> m_rows;
    bool m_valid = false;
};
