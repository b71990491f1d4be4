// The upgrade report panel: its counters and the exact bytes of the exported file.
#include "ui/BaseWidget/UpgradeReportDialog/UpgradeReportDialog.h"

#include "kalui/ModalAnswer.h"

#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using CorvexPlugin::UpgradeReportDialog;
using CorvexPlugin::UpgradeReportInfo;

class TestUpgradeuiReport : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QStringList m_messages;

    // Answers the save dialog with `name` (empty: cancel) and every question with `answer`.
    void answer(const QString &name, int answer)
    {
        m_messages.clear();
        kalui::SetModalAnswerFunction([this, name, answer](QDialog *dialog) {
            if (QFileDialog *files = qobject_cast<QFileDialog *>(dialog)) {
                if (name.isEmpty())
                    return int(QDialog::Rejected);
                files->selectFile(m_dir.filePath(name));
                return int(QDialog::Accepted);
            }
            QStringList texts;
            for (const QLabel *label : dialog->findChildren<QLabel *>())
                texts << label->text();
            m_messages << texts.join(QLatin1Char('|'));
            return answer;
        });
    }
    static QVector<UpgradeReportInfo> threeDevices()
    {
        UpgradeReportInfo ok{
            1, QStringLiteral("127.0.3.1"), 8000, QStringLiteral("CAM-1"), QStringLiteral("V5.1.0"), true, 0};
        UpgradeReportInfo failed{
            2, QStringLiteral("127.0.3.2"), 8001, QStringLiteral("NVR-2"), QStringLiteral("V4.0"), false, 20004};
        // No stored result: the row as the page leaves it.
        UpgradeReportInfo never;
        never.id = 3;
        never.ip = QStringLiteral("127.0.3.3");
        never.port = 8000;
        never.deviceModel = QStringLiteral("CAM-1");
        never.softwareVersion = QStringLiteral("V5.0");
        return {ok, failed, never};
    }
    QString label(UpgradeReportDialog &dialog, const char *name) const
    {
        return dialog.findChild<QLabel *>(QLatin1String(name))->text();
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void cleanup() { kalui::SetModalAnswerFunction(nullptr); }

    void countsAndExportsThreeDevices();
    void emptyListExportsTheHeaderOnly();
    void upperCaseExtensionGetsCsvAppended();
    void declinedReplaceKeepsTheOldFile();
    void cancelledSaveDoesNothing();
};

void TestUpgradeuiReport::countsAndExportsThreeDevices()
{
    UpgradeReportDialog dialog;
    dialog.setUpgradeResult(threeDevices());
    QCOMPARE(label(dialog, "deviceCountLabel"), QStringLiteral("Device amount: 3"));
    QCOMPARE(label(dialog, "upgradeDeviceCountLabel"), QStringLiteral("Upgrade Device: 2"));
    QCOMPARE(label(dialog, "upgradeSucceedDeviceLabel"), QStringLiteral("Upgrade succeed Device: 1"));
    QCOMPARE(label(dialog, "upgradeFailedDeviceLabel"), QStringLiteral("Upgrade failed Device: 1"));
    QSignalSpy cleared(&dialog, &UpgradeReportDialog::signalClearUpgradeResult);
    answer(QStringLiteral("report"), 1);
    dialog.findChild<QPushButton *>(QStringLiteral("exportBtn"))->click();
    QFile file(m_dir.filePath(QStringLiteral("report.csv")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(),
             QByteArray(",Ip,Port,Device model,Software version,Upgrade result,Error information\n"
                        "1,127.0.3.1,8000,CAM-1,V5.1.0,Upgrade succeed, \n"
                        "2,127.0.3.2,8001,NVR-2,V4.0,Upgrade failed,Disconnected from the network\n"
                        "3,127.0.3.3,8000,CAM-1,V5.0, , \n"));
    QCOMPARE(cleared.count(), 1);
    QVERIFY(m_messages.last().contains(QStringLiteral("Export succeed.")));
}

void TestUpgradeuiReport::emptyListExportsTheHeaderOnly()
{
    UpgradeReportDialog dialog;
    dialog.setUpgradeResult({});
    QCOMPARE(label(dialog, "upgradeDeviceCountLabel"), QStringLiteral("Upgrade Device: 0"));
    answer(QStringLiteral("empty.csv"), 1);
    dialog.onExportReport();
    QFile file(m_dir.filePath(QStringLiteral("empty.csv")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray(",Ip,Port,Device model,Software version,Upgrade result,Error information\n"));
}

void TestUpgradeuiReport::upperCaseExtensionGetsCsvAppended()
{
    UpgradeReportDialog dialog;
    dialog.setUpgradeResult(threeDevices());
    answer(QStringLiteral("upper.CSV"), 1);
    dialog.onExportReport();
    QVERIFY(QFile::exists(m_dir.filePath(QStringLiteral("upper.CSV.csv"))));
}

void TestUpgradeuiReport::declinedReplaceKeepsTheOldFile()
{
    const QString path = m_dir.filePath(QStringLiteral("old.csv"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("previous report\n");
    old.close();
    UpgradeReportDialog dialog;
    dialog.setUpgradeResult(threeDevices());
    QSignalSpy cleared(&dialog, &UpgradeReportDialog::signalClearUpgradeResult);
    answer(QStringLiteral("old.csv"), 0);
    dialog.onExportReport();
    QVERIFY(m_messages.first().contains(QStringLiteral("The file name has been used; replace it?")));
    QVERIFY(m_messages.last().contains(QStringLiteral("Export failed.")));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("previous report\n"));
    QCOMPARE(cleared.count(), 0);
}

void TestUpgradeuiReport::cancelledSaveDoesNothing()
{
    UpgradeReportDialog dialog;
    QSignalSpy cleared(&dialog, &UpgradeReportDialog::signalClearUpgradeResult);
    answer(QString(), 1);
    dialog.onExportReport();
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(cleared.count(), 0);
}

QTEST_MAIN(TestUpgradeuiReport)
#include "tst_upgradeui_report.moc"
