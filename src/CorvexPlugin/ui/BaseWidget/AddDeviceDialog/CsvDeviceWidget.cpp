/*
 * Takes devices from a chosen CSV file and exports a sample file to fill in. checkInput looks at
 * the path and the start of the file, while getDeviceList has the controller read it in full,
 * applies the offline setting and keeps a copy for deviceList. The two steps open the file
 * separately, so getDeviceList reports failures of its own even after a check that passed.
 */
#include "ui/BaseWidget/AddDeviceDialog/CsvDeviceWidget.h"

#include "Common/Device/DeviceInfo.h"
#include "Public/Csv/CSVController.h"
#include "Public/Import/ImportRowRules.h"
#include "ui/Common/SettingsTemplate/TemplateFileWriter.h"
#include "kalui/ShareTools.h"
#include "ui_CsvDeviceWidget.h"

#include <QFile>
#include "RegularQFile.h"
#include "SafeFileWriter.h"
#include <QTextCodec>

namespace CorvexPlugin {

namespace {
// A device list's header line is short; a longer first line is not a device list.
constexpr qint64 kMaxHeaderBytes = 64 * 1024;
} // namespace

CsvDeviceWidget::CsvDeviceWidget(QWidget *parent)
    : AddFilePage(parent)
    , ui(new Ui::CsvDeviceWidget)
    , m_controller(new CSVController(this))
{
    ui->setupUi(this);
    ui->pathComboBox->SetFileMode(QFileDialog::ExistingFiles);
    ui->pathComboBox->SetFilter(QStringLiteral("*.csv"));
    // setupUi has to run first, because it creates the widgets handed to the base class here.
    setPathBox(ui->pathComboBox, ui->hintLabel, ui->errorFrame, ui->checkBox);
    CORVEX_CHECK_CONNECT(connect(ui->exportButton, &QPushButton::clicked, this, &CsvDeviceWidget::onExpoetTemplate));
}

CsvDeviceWidget::~CsvDeviceWidget()
{
    delete m_controller;
    delete ui;
}

bool CsvDeviceWidget::checkInput(const QPoint &pos)
{
    Q_UNUSED(pos)
    if (!checkPath(true))
        return false;
    QFile file;
    if (FileGuard::RegularQFile::open(file, path(), CSVController::MaxFileBytes) != FileGuard::FileCheck::Ok)
        return fail(tr("Failed to open the file."));
    // Reading stops at the line end or at the 64 KiB limit, so a huge file without line breaks is
    // not loaded whole; the header check then sees just the cut-off start.
    const QByteArray firstLine = file.readLine(kMaxHeaderBytes);
    file.close();
    if (!ImportRowRules::csvHeaderLineOk(firstLine))
        return fail(tr("Incorrect file content."));
    return true;
}

bool CsvDeviceWidget::getDeviceList(QVector<DeviceInfo> &devices)
{
    // The first-line check cannot see everything the reader rejects (a NUL byte, an unclosed quote, a
    // quoted header); without the reader's reason the confirm would just do nothing.
    if (!m_controller->importDevices(devices, path()))
        return fail(m_controller->errorText());
    applyOfflineAdd(devices);
    // Copied after the offline setting is applied, so deviceList() hands out the same records as
    // this call. A failed import returns earlier and leaves the previous copy in place.
    m_devices = devices;
    return true;
}

void CsvDeviceWidget::onExpoetTemplate()
{
    const QString name = TemplateFileWriter::askFileName(this, tr("Expoet Template"), tr("Documents"),
                                                         QStringLiteral("*.csv"));
    // An empty name ends the export without a message.
    if (name.isEmpty())
        return;
    exportTemplateTo(TemplateFileWriter::withExtension(name, {QStringLiteral(".csv")}, QStringLiteral(".csv")));
}

bool CsvDeviceWidget::exportTemplateTo(const QString &fileName)
{
    // A false result covers both a replacement that was not confirmed and a failed write; just the
    // failed write brings up the warning below.
    if (!TemplateFileWriter::confirmReplace(fileName, tr("The file name has been used; replace it?"), this))
        return false;

    // The sample consists of the column names, one example device and an empty line. It is encoded
    // with the system's locale codec, not as UTF-8.
    const QString text = tr("Ip,Port,Admin,Password\n") + tr("10.17.137.113,8000,admin,guest98760\n")
        + QLatin1Char('\n');
    const bool written = FileGuard::SafeFileWriter::writeFile(fileName,
                                                              QTextCodec::codecForLocale()->fromUnicode(text));
    if (!written)
        TemplateFileWriter::showWarning(tr("Export failed."), this);
    return written;
}

} // namespace CorvexPlugin
