/*
 * Shows the outcome of a batch upgrade as counts and exports it as a CSV file. The caller hands in
 * the result rows, which are kept so that a later export writes the same data the labels were
 * computed from. An export asks for a name, confirms replacing an existing file, writes the report
 * and then emits a signal so that the results can be cleared. Both the counts and the report treat
 * a negative error code without success as a device that was not upgraded.
 */
#include "ui/BaseWidget/UpgradeReportDialog/UpgradeReportDialog.h"

#include "ui_UpgradeReportDialog.h"

#include "ui/Common/ErrorList/ErrorModel.h"

#include "kalui/ModalAnswer.h"
#include "kalui/ShareTools.h"
#include "kalui/TipDialogWithButtom.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include "SafeFileWriter.h"
#include <QTextCodec>

namespace CorvexPlugin {

namespace {

const char *const HintIcon = ":/CorvexFunc/Public/Image/Public/hint.png";
const char *const ConfirmIcon = ":/CorvexFunc/Public/Image/Public/confirm.png";

} // namespace

UpgradeReportDialog::UpgradeReportDialog(QWidget *parent)
    : BaseWidget(parent)
    , ui(new Ui::UpgradeReportDialog)
{
    ui->setupUi(contentWidget());
    setTitle(tr("Upgrade report"));
    QFile style(QStringLiteral(":/PluginSkin/Qss/CorvexPlugin/CorvexFun.qss"));
    if (style.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(style.readAll()));
    CORVEX_CHECK_CONNECT(connect(ui->exportBtn, &QPushButton::clicked, this, &UpgradeReportDialog::onExportReport));
}

UpgradeReportDialog::~UpgradeReportDialog()
{
    delete ui;
}

void UpgradeReportDialog::setUpgradeResult(const QVector<UpgradeReportInfo> &rows)
{
    m_rows = rows;
    // Starts from all rows and takes off those not upgraded, so upgraded equals succeeded plus
    // failed. Five rows with three successes, one code 7 and one code -1 give 4 upgraded, 3
    // succeeded and 1 failed.
    int upgraded = rows.size();
    int succeeded = 0;
    int failed = 0;
    for (const UpgradeReportInfo &row : rows) {
        if (row.succeeded)
            ++succeeded;
        else if (row.errorCode < 0)
            --upgraded;
        else
            ++failed;
    }
    ui->deviceCountLabel->setText(tr("Device amount: %1").arg(rows.size()));
    ui->upgradeDeviceCountLabel->setText(tr("Upgrade Device: %1").arg(upgraded));
    ui->upgradeSucceedDeviceLabel->setText(tr("Upgrade succeed Device: %1").arg(succeeded));
    ui->upgradeFailedDeviceLabel->setText(tr("Upgrade failed Device: %1").arg(failed));
}

QByteArray UpgradeReportDialog::reportBytes() const
{
    // The heading starts with a comma because the first column, the running number, has no title.
    QString text = tr(",Ip,Port,Device model,Software version,Upgrade result,Error information") + QLatin1Char('\n');
    const QString blank(QLatin1Char(' '));
    int number = 0;
    for (const UpgradeReportInfo &row : m_rows) {
        // Both fields stay a single space for a device that was not upgraded; a success leaves
        // only the error blank.
        QString result = blank;
        QString error = blank;
        if (row.succeeded) {
            result = tr("Upgrade succeed");
        } else if (row.errorCode >= 0) {
            result = tr("Upgrade failed");
            error = ErrorModel::upgradeErrorText(row.errorCode);
        }
        // The texts go into one arg() call, which fills their places together, so a "%1" inside a
        // model name is not taken for a placeholder.
        text += QStringLiteral("%1,%2,%3,%4,%5,%6,%7\n")
                    .arg(++number)
                    .arg(row.ip)
                    .arg(row.port)
                    .arg(row.deviceModel, row.softwareVersion, result, error);
    }
    // Encoded with the system's locale codec, so the bytes can differ between machines.
    return QTextCodec::codecForLocale()->fromUnicode(text);
}

QString UpgradeReportDialog::askFileName()
{
    QFileDialog dialog(this, tr("Export Report"), QDir::home().filePath(tr("Upgrade Report")), QStringLiteral("*.csv"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog must not ask about overwriting, because ".csv" may still be added to the name;
    // onExportReport() asks about the final name.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (kalui::ExecModal(&dialog) != QDialog::Accepted)
        return QString();
    // value(0) gives an empty string for an empty list, which the caller treats like a cancel.
    return dialog.selectedFiles().value(0);
}

void UpgradeReportDialog::onExportReport()
{
    QString path = askFileName();
    if (path.isEmpty())
        return;
    // Has to precede the existence test: "report" becomes "report.csv", and that is the file that
    // would be replaced.
    if (!path.endsWith(QLatin1String(".csv")))
        path += QLatin1String(".csv");
    const QString failed = tr("Export failed.");
    // An answer other than 1 ends the export with the failure message and leaves the existing file
    // untouched.
    if (QFile::exists(path)
        && kalui::TipDialogWithButtom::showMessageInfo(QLatin1String(ConfirmIcon),
                                                       tr("The file name has been used; replace it?"), this)
            != 1) {
        kalui::TipDialogWithButtom::showWarnMessageInfo(QLatin1String(HintIcon), failed, this);
        return;
    }
    // Written to a temporary name and renamed over the old file only once complete.
    if (!FileGuard::SafeFileWriter::writeFile(path, reportBytes())) {
        kalui::TipDialogWithButtom::showWarnMessageInfo(QLatin1String(HintIcon), failed, this);
        return;
    }
    kalui::TipDialogWithButtom::showWarnMessageInfo(QLatin1String(HintIcon), tr("Export succeed."), this);
    // Reached only after the file has been written, so results are not given up after a cancelled
    // or failed export.
    emit signalClearUpgradeResult();
}

} // namespace CorvexPlugin
