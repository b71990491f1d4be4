#pragma once

// What the page tests share: a program folder the page can start in, scripted answers for its message boxes
// (the busy spinners still run their own event loop) and a quick look at the rows.
#include "TestProgramFolder.h"

#include "Database/DatabaseHandler.h"
#include "ui/MainWidget/CorvexWidget/CorvexWidget.h"
#include "ui/MainWidget/DeviceListModel.h"

#include "kalui/ChaseImageDialog.h"
#include "kalui/ModalAnswer.h"
#include "kalui/TargetPath.h"

#include <QFile>
#include <QLabel>
#include <QList>
#include <QStringList>

#include <functional>

class PageFixture
{
public:
    // The files a page reads at start: key template, reflect table, thread settings.
    static bool prepareHome(const TestProgramFolder &home, int threads = 8, int upgradeThreads = 16)
    {
        for (const char *name : {"maintain/DESetup.xml.benchmark", "maintain/CipherKeys.xml"}) {
            QFile file(QStringLiteral(CORVEX_DATA_DIR "/") + QLatin1String(name));
            if (!file.open(QIODevice::ReadOnly) || !home.writeFile(QLatin1String(name), file.readAll()))
                return false;
        }
        return home.writeFile(QStringLiteral("DevReflectTable.xml"), "<Devices/>")
            && home.writeFile(QStringLiteral("Setup.xml"),
                              "<Setup><Translator><Value>0</Value></Translator><Thread><Value>"
                                  + QByteArray::number(threads) + "</Value></Thread></Setup>")
            && home.writeFile(QStringLiteral("ConfigTool.xml"),
                              "<ConfigTool><UpgradeThread>" + QByteArray::number(upgradeThreads)
                                  + "</UpgradeThread></ConfigTool>");
    }

    // Message boxes answer `answer` (and are recorded by their text); spinners run modally.
    static void answerDialogs(int answer, QStringList *asked = nullptr)
    {
        kalui::SetModalAnswerFunction([answer, asked](QDialog *dialog) {
            if (qobject_cast<kalui::ChaseImageDialog *>(dialog))
                return dialog->exec();
            if (asked)
                asked->append(QString::fromLatin1(dialog->metaObject()->className()));
            return answer;
        });
    }

    // Busy spinners run; message boxes answer the first of *queued (taken, one a box) while it holds any, then
    // *answer (read at each box), and leave their texts, joined by '|', in `texts`.
    static void answerDialogsKeepingTexts(const int *answer, QStringList *texts, QList<int> *queued = nullptr)
    {
        kalui::SetModalAnswerFunction([answer, texts, queued](QDialog *dialog) {
            if (qobject_cast<kalui::ChaseImageDialog *>(dialog))
                return dialog->exec();
            QStringList shown;
            for (QLabel *label : dialog->findChildren<QLabel *>()) {
                if (!label->text().isEmpty())
                    shown << label->text();
            }
            texts->append(shown.join(QLatin1Char('|')));
            return queued && !queued->isEmpty() ? queued->takeFirst() : *answer;
        });
    }

    // A row's check box (column 0) of either page's model, as a click sets it.
    template <class Model>
    static void tick(Model *model, int row, bool on = true)
    {
        model->setData(model->index(row, Model::CheckColumn), on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
    static void tickAll(CorvexPlugin::DeviceListModel *model)
    {
        for (int row = 0; row < model->rowCount(); ++row)
            tick(model, row);
    }
    // Only the rows of these devices ticked.
    static void tickOnly(CorvexPlugin::CorvexWidget *page, const QVector<CorvexPlugin::DeviceInfo> &devices)
    {
        CorvexPlugin::DeviceListModel *model = page->deviceModel();
        for (int row = 0; row < model->rowCount(); ++row)
            tick(model, row, false);
        for (const CorvexPlugin::DeviceInfo &device : devices)
            tick(model, page->findDeviceRow(device.ip, device.port));
    }
    static int state(const CorvexPlugin::DeviceListModel *model, int row)
    {
        return model->index(row, CorvexPlugin::DeviceListModel::DeviceStatusColumn)
            .data(CorvexPlugin::DeviceListModel::StatusCodeRole)
            .toInt();
    }
    static QString text(const CorvexPlugin::DeviceListModel *model, int row, int column)
    {
        return model->index(row, column).data().toString();
    }

    static CorvexPlugin::DeviceInfo device(const QString &ip, int port, const QString &model = QStringLiteral("M1"))
    {
        CorvexPlugin::DeviceInfo info;
        info.ip = ip;
        info.port = port;
        info.userName = QStringLiteral("admin");
        info.password = QStringLiteral("Secret-1");
        info.deviceName = model;
        info.serialNo = QStringLiteral("SN") + ip;
        info.software = QStringLiteral("V5.4.5");
        info.online = true;
        return info;
    }

    // Offline records at prefix + "0.1" upwards (250 to a third byte), port 8000.
    static QVector<CorvexPlugin::DeviceInfo> offlineDevices(int count, const QString &prefix = QStringLiteral("127.1."))
    {
        QVector<CorvexPlugin::DeviceInfo> devices;
        for (int i = 0; i < count; ++i) {
            CorvexPlugin::DeviceInfo record = device(
                prefix + QString::number(i / 250) + QLatin1Char('.') + QString::number(i % 250 + 1), 8000);
            record.offlineAdd = true;
            devices.append(record);
        }
        return devices;
    }
};
