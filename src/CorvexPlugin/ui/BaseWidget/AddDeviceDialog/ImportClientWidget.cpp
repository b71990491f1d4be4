#include "ui/BaseWidget/AddDeviceDialog/ImportClientWidget.h"

#include "ui/BaseWidget/AddDeviceDialog/ClientDatabaseImporter.h"
#include "kalui/ShareTools.h"
#include "ui/Tips/TipDialogWithButtom.h"
#include "ui_ImportClientWidget.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>

namespace CorvexPlugin {

ImportClientWidget::ImportClientWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ImportClientWidget)
{
    ui->setupUi(this);
    ui->errorFrame->hide();
    ui->comboPath->installEventFilter(this);
    ui->comboPath->SetFileMode(QFileDialog::Directory);
    CORVEX_CHECK_CONNECT(
        connect(ui->comboPath->lineEdit(), &QLineEdit::returnPressed, this, &ImportClientWidget::signalEnterHited));
}

ImportClientWidget::~ImportClientWidget()
{
    ClientDatabaseImporter *importer = ClientDatabaseImporter::instance();
    if (importer->isOpen())
        importer->closeDatabase();
    delete ui;
}

bool ImportClientWidget::fail(const QString &message)
{
    ui->pathErrorLabel->setPixmap(m_errorIcon);
    ui->errorFrame->setText(message);
    ui->errorFrame->show();
    ui->comboPath->setErrorState(true);
    return false;
}

bool ImportClientWidget::checkInput(const QPoint &pos)
{
    const QString path = ui->comboPath->currentText();
    if (path.isEmpty())
        return fail(tr("The file path cannot be empty."));
    if (path.size() > kMaxPathLength)
        return fail(tr("The file path is too long."));
    return directoryChanged(path, pos);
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
    if (importer->isOpen())
        importer->closeDatabase();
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
    TipDialogWithButtom::showInfo(QStringLiteral(":/CorvexFunc/Public/Image/Public/hint.png"), tr("Load failed."), this);
    return false;
}

bool ImportClientWidget::getDeviceList(QVector<DeviceInfo> &devices)
{
    ClientDatabaseImporter *importer = ClientDatabaseImporter::instance();
    if (!importer->isOpen() || !importer->importDevices(devices))
        return false;
    const bool offline = ui->checkBox->isChecked();
    for (DeviceInfo &device : devices)
        device.offlineAdd = offline;
    return true;
}

void ImportClientWidget::resetTips()
{
    ui->errorFrame->hide();
    ui->comboPath->setErrorState(false);
}

void ImportClientWidget::hideOfflineAddBox()
{
    ui->checkBox->hide();
}

bool ImportClientWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->comboPath && event->type() == QEvent::FocusIn) {
        ui->pathErrorLabel->clear();
        if (ui->errorFrame->isVisible())
            ui->errorFrame->hide();
        ui->comboPath->setErrorState(false);
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace CorvexPlugin
