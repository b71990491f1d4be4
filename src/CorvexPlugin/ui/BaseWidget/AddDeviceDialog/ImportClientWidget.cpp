/*
 * Looks for a client database in the chosen folder and imports its devices through the shared
 * ClientDatabaseImporter. checkInput leaves the database open and getDeviceList reads from that
 * open connection, so the check has to come first. The database stays open after the import, until
 * the next folder check or the end of the page.
 */
#include "ui/BaseWidget/AddDeviceDialog/ImportClientWidget.h"

#include "Common/Device/DeviceInfo.h"
#include "ui/BaseWidget/AddDeviceDialog/ClientDatabaseImporter.h"
#include "ui/Tips/TipDialogWithButtom.h"
#include "ui_ImportClientWidget.h"

#include <QDir>
#include <QFileInfo>

namespace CorvexPlugin {

ImportClientWidget::ImportClientWidget(QWidget *parent)
    : AddFilePage(parent)
    , ui(new Ui::ImportClientWidget)
{
    ui->setupUi(this);
    ui->comboPath->SetFileMode(QFileDialog::Directory);
    setPathBox(ui->comboPath, ui->pathErrorLabel, ui->errorFrame, ui->checkBox);
}

ImportClientWidget::~ImportClientWidget()
{
    // The importer is not owned by the page, so without this the database file would stay open
    // after the page is gone.
    ClientDatabaseImporter *importer = ClientDatabaseImporter::instance();
    if (importer->isOpen())
        importer->closeDatabase();
    delete ui;
}

bool ImportClientWidget::checkInput(const QPoint &pos)
{
    // The path need not exist for checkPath here; a missing folder fails in directoryChanged,
    // where neither file is found.
    return checkPath(false) && directoryChanged(path(), pos);
}

bool ImportClientWidget::directoryChanged(const QString &folder, const QPoint &pos)
{
    Q_UNUSED(pos)
    if (folder.isEmpty())
        return false;
    const QDir directory(folder);
    const QString current = directory.filePath(QStringLiteral("Hollen.db"));
    const QString older = directory.filePath(QStringLiteral("EncodeDevice"));

    ClientDatabaseImporter *importer = ClientDatabaseImporter::instance();
    // openDatabase refuses to work while a database is open. Closing first also means that a
    // failed search leaves nothing open, so getDeviceList cannot import from the folder chosen
    // before.
    if (importer->isOpen())
        importer->closeDatabase();
    // The first file that exists decides: if it fails to open, the other one is not tried. The
    // file name does not fix the table layout, which the importer finds out by itself.
    if (QFileInfo::exists(current))
        return openCandidate(current);
    if (QFileInfo::exists(older))
        return openCandidate(older);
    return false;
}

bool ImportClientWidget::openCandidate(const QString &fileName)
{
    if (ClientDatabaseImporter::instance()->openDatabase(fileName))
        return true;
    TipDialogWithButtom::showInfo(QStringLiteral(":/CorvexFunc/Public/Image/Public/hint.png"), tr("Load failed."),
                                  this);
    return false;
}

bool ImportClientWidget::getDeviceList(QVector<DeviceInfo> &devices)
{
    ClientDatabaseImporter *importer = ClientDatabaseImporter::instance();
    if (!importer->isOpen() || !importer->importDevices(devices))
        return false;
    applyOfflineAdd(devices);
    return true;
}

} // namespace CorvexPlugin
