/*
 * Collects the options of a batch upgrade and checks them before the caller may start. The chosen
 * method decides which path picker, module fields and hints are visible, and switching it resets
 * the path. Confirming runs the parameter checks, disables the button and emits the start signal,
 * after which the getters supply the values. The number of parallel upgrades is loaded from the
 * tool's settings file and written back as soon as the user picks another. The panel also exports
 * a folder tree that lies beside the application and works out when the next configured upgrade
 * period begins.
 */
#include "ui/BaseWidget/UpgradeDialog/UpgradeDialog.h"

#include "ui_UpgradeDialog.h"

#include "Configure/ConfigToolSettings.h"
#include "Common/UpdateTimeConfig.h"
#include "ui/Common/Buttons/BaseConfigButon.h"
#include "ui/Tips/TipDialogWithButtom.h"

#include "kalui/IntValidator.h"
#include "kalui/ModalAnswer.h"
#include "kalui/ShareTools.h"
#include "kalui/TargetPath.h"
#include "kalui/ToolTip.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QIntValidator>

namespace CorvexPlugin {

namespace {

const char *const HintIcon = ":/CorvexFunc/Public/Image/Public/hint.png";
// Must equal the value getModuleType() returns for the card reader button.
const int ModuleCardReader = 2;

QString configToolPath()
{
    return kalui::GetTargetPathFile(QStringLiteral("ConfigTool.xml"));
}

} // namespace

UpgradeDialog::UpgradeDialog(QWidget *parent)
    : BaseWidget(parent)
    , ui(new Ui::UpgradeDialog)
{
    ui->setupUi(contentWidget());
    settingsButton = new BaseConfigButon(tr("Settings"), QStringLiteral(":/CorvexFunc/Image/Corvex/ic_next_nor.png"),
                                         QString(), ui->frame_5);
    settingsButton->setDisabledStyle(QStringLiteral("#666666"),
                                     QStringLiteral(":/CorvexFunc/Image/Corvex/ic_next_dis.png"), QString());
    ui->settingsLayout->addWidget(settingsButton);
    ui->settingsLayout->addStretch();
    ui->maxTaskFrame->hide();
    initUi();
    // Comes after initUi(), so selecting the stored count there does not trigger
    // onMaxThreadChanged() and write the settings file.
    initConnection();
    ui->pathComboBox->installEventFilter(this);
    ui->lineEdit_ModuleNumber->installEventFilter(this);
    // The radio buttons are connected to clicked, which Qt does not emit for setChecked(), so the
    // first layout has to be set up by hand.
    onRadioButtonStateChanged();
    onModuleRadioBtnChanged();
}

UpgradeDialog::~UpgradeDialog()
{
    delete ui;
}

void UpgradeDialog::initUi()
{
    setTitle(tr("Upgrade"));
    ui->fileRadioButton->setChecked(true);
    ui->label->setText(tr("Select Path"));
    ui->pathComboBox->SetFileMode(QFileDialog::ExistingFile);
    downloadFolder = kalui::GetTargetPath() + QStringLiteral("Download");
    // Created up front because the online method offers this folder as its path; mkpath() also
    // succeeds if it already exists.
    QDir().mkpath(downloadFolder);

    // The choices are 1, 5, 10 and so on up to 60, each with its number as item data so that
    // findData() can look it up.
    ui->numberBox->addItem(QStringLiteral("1"), 1);
    for (int count = 5; count <= 60; count += 5)
        ui->numberBox->addItem(QString::number(count), count);
    ConfigToolSettings settings;
    m_presetCount = settings.load(configToolPath()) ? settings.getUpgradeThread() : 30;
    // A stored count such as 12 is not among the choices: findData() gives -1 and nothing is
    // selected. getMaxUpgradeNumber() then falls back to m_presetCount.
    ui->numberBox->setCurrentIndex(ui->numberBox->findData(m_presetCount));

    ui->directoryRadioButton->hide();
    ui->packageRadioButton->hide();
    ui->errorFrame->hide();
    ui->frame_CardLabel->setFixedHeight(24);
    ui->frame_CardLabel->hide();
    ui->toolButton->hide();
    ui->startTimeHintLabel->hide();
    ui->exportDir_Btn->hide();
    ui->upgradeTitle1_TheModuleNumber->hide();
    ui->lineEdit_ModuleNumber->hide();
    // A line edit does not take ownership of its validator, so the validator gets the edit as
    // parent and is deleted with it.
    ui->lineEdit_ModuleNumber->setValidator(new QIntValidator(1, 8, ui->lineEdit_ModuleNumber));
    ui->pathHintLabel->setStyleSheet(
        QStringLiteral("QLabel#pathHintLabel{image: url(:/CorvexFunc/Public/Image/Public/hint.png);}"));
    ui->pathHintLabel->setToolTip(tr("TheUpgradeMayFailIfTaUJPGJAl"));
    QFile style(QStringLiteral(":/PluginSkin/Qss/CorvexPlugin/CorvexFun.qss"));
    // If the style resource cannot be opened, the panel simply keeps the style it has.
    if (style.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(style.readAll()));
}

void UpgradeDialog::initConnection()
{
    CORVEX_CHECK_CONNECT(connect(settingsButton, &QToolButton::clicked, this, &UpgradeDialog::onSetMaximumTaskVisible));
    // The casts bring the buttons to one pointer type, which the initializer list needs.
    for (QRadioButton *radio :
         {static_cast<QRadioButton *>(ui->onLineRadioButton), ui->directoryRadioButton,
          static_cast<QRadioButton *>(ui->fileRadioButton), static_cast<QRadioButton *>(ui->packageRadioButton),
          static_cast<QRadioButton *>(ui->localUpgradeRadioButton),
          static_cast<QRadioButton *>(ui->ModuleUpgradeRadioButton)})
        CORVEX_CHECK_CONNECT(connect(radio, &QRadioButton::clicked, this, &UpgradeDialog::onRadioButtonStateChanged));
    CORVEX_CHECK_CONNECT(
        connect(this, &BaseWidget::signalConfirmButtonClicked, this, &UpgradeDialog::onConfirmButtonClicked));
    CORVEX_CHECK_CONNECT(connect(ui->exportDir_Btn, &QPushButton::clicked, this, &UpgradeDialog::onExportDir));
    // QOverload picks the signal variant that carries the index.
    CORVEX_CHECK_CONNECT(connect(ui->numberBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                                 &UpgradeDialog::onMaxThreadChanged));
    for (QRadioButton *radio :
         {ui->MCUButton, ui->CardReaderRadioButton, ui->FingerModRadioButton, ui->ChannelCtrRadioButton})
        CORVEX_CHECK_CONNECT(connect(radio, &QRadioButton::clicked, this, &UpgradeDialog::onModuleRadioBtnChanged));
}

int UpgradeDialog::getUpgradeMethod() const
{
    if (ui->onLineRadioButton->isChecked())
        return Online;
    if (ui->directoryRadioButton->isChecked())
        return Directory;
    if (ui->fileRadioButton->isChecked())
        return File;
    if (ui->packageRadioButton->isChecked())
        return Package;
    if (ui->localUpgradeRadioButton->isChecked())
        return Local;
    if (ui->ModuleUpgradeRadioButton->isChecked())
        return Module;
    // With no button checked the method counts as File, which is also the initial choice.
    return File;
}

QString UpgradeDialog::getUpgradePath() const
{
    return ui->pathComboBox->currentText();
}

int UpgradeDialog::getMaxUpgradeNumber() const
{
    // An empty selection has empty text, which toInt() turns into 0. Example: a stored 12 leaves
    // the box unselected, so 12 is returned from m_presetCount; a stored 0 leads to 10.
    const int count = ui->numberBox->currentText().toInt();
    if (count >= 1)
        return count;
    return m_presetCount >= 1 ? m_presetCount : 10;
}

int UpgradeDialog::getModuleType() const
{
    // The module buttons keep their checked state while hidden, so the method is tested first;
    // otherwise an old choice would show up in another method.
    if (!ui->ModuleUpgradeRadioButton->isChecked())
        return 0;
    if (ui->MCUButton->isChecked())
        return 1;
    if (ui->CardReaderRadioButton->isChecked())
        return 2;
    if (ui->FingerModRadioButton->isChecked())
        return 3;
    if (ui->ChannelCtrRadioButton->isChecked())
        return 4;
    return 0;
}

int UpgradeDialog::getModuleNumber() const
{
    // Gives 0 for an empty field. checkParameters() insists on a number only for the card reader,
    // so other module kinds may well return 0.
    return ui->lineEdit_ModuleNumber->text().toInt();
}

bool UpgradeDialog::isInputValid()
{
    // For a local upgrade this reads the workbooks and stores their rows, so calling it is not
    // free of side effects.
    return checkParameters();
}

void UpgradeDialog::setUpgradeSettings(int method, const QString &path, int maxUpgradeNumber)
{
    // Local, Module and unknown values map to no button and leave the current choice as it is.
    QRadioButton *radio = method == Online ? static_cast<QRadioButton *>(ui->onLineRadioButton)
        : method == Directory              ? ui->directoryRadioButton
        : method == File                   ? static_cast<QRadioButton *>(ui->fileRadioButton)
        : method == Package                ? static_cast<QRadioButton *>(ui->packageRadioButton)
                                           : nullptr;
    if (radio)
        radio->setChecked(true);
    ui->pathComboBox->SetDirectory(path);
    const int index = ui->numberBox->findData(maxUpgradeNumber);
    // A count that is not among the choices leaves the selection unchanged.
    if (index >= 0)
        ui->numberBox->setCurrentIndex(index);
    resetTips();
}

void UpgradeDialog::hideAfterUpgradeOptions()
{
    ui->frame_2->hide();
    ui->frame_3->hide();
}

void UpgradeDialog::setLocalUpgradeVisible(bool visible)
{
    ui->localUpgradeRadioButton->setVisible(visible);
}

QComboBox *UpgradeDialog::getLastFocusWidget() const
{
    // isVisible() is also false while a parent is hidden, so before the panel is shown the path
    // box is returned.
    if (ui->maxTaskFrame->isVisible())
        return ui->numberBox;
    return ui->pathComboBox;
}

void UpgradeDialog::resetTips()
{
    ui->errorFrame->hide();
    ui->frame_CardLabel->hide();
    ui->pathComboBox->setErrorState(false);
}

bool UpgradeDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Entering a field withdraws only that field's error. The event is then passed to the base
    // class, so the widget still receives its focus.
    if (event->type() == QEvent::FocusIn) {
        if (watched == ui->pathComboBox) {
            ui->errorFrame->hide();
            ui->pathComboBox->setErrorState(false);
        } else if (watched == ui->lineEdit_ModuleNumber) {
            ui->frame_CardLabel->hide();
            ui->lineEdit_ModuleNumber->setLineEditState(3);
        }
    }
    return BaseWidget::eventFilter(watched, event);
}

void UpgradeDialog::setPathMode(bool folders, const QString &item)
{
    ui->label->setText(tr("Select Path"));
    ui->pathComboBox->setEnabled(true);
    ui->pathComboBox->SetFileMode(folders ? QFileDialog::Directory : QFileDialog::ExistingFile);
    // A path typed for the previous method is dropped, since a file path is of no use where a
    // folder is expected and the other way round.
    ui->pathComboBox->clear();
    ui->pathComboBox->clearEditText();
    if (!item.isEmpty()) {
        ui->pathComboBox->addItem(item);
        ui->pathComboBox->setCurrentIndex(0);
    }
}

void UpgradeDialog::onRadioButtonStateChanged()
{
    ui->exportDir_Btn->hide();
    // The method is read from the buttons instead of the signal, so the constructor can call this
    // slot directly.
    const int method = getUpgradeMethod();
    const bool local = method == Local;
    ui->toolButton->setVisible(local);
    ui->startTimeHintLabel->setVisible(local);
    switch (method) {
    case Online:
        setPathMode(true, downloadFolder);
        break;
    case Directory:
        setPathMode(true, QString());
        break;
    case Local:
        ui->exportDir_Btn->show();
        setPathMode(true, QString());
        // Refreshed on each switch to the local method; the text does not follow the clock
        // afterwards.
        updateStartTimeHint();
        break;
    case Module:
        setPathMode(false, QString());
        kalui::ToolTip::ShowText(ui->ModuleUpgradeRadioButton->mapToGlobal(QPoint(0, 16)),
                                 tr("ThisFeatureIsLimitedjGQJScah"), ui->ModuleUpgradeRadioButton);
        break;
    // Covers File and Package, which both take a single file.
    default:
        setPathMode(false, QString());
        break;
    }
    const bool module = method == Module;
    ui->upgradeTitle1_2->setVisible(module);
    for (QRadioButton *radio :
         {ui->MCUButton, ui->CardReaderRadioButton, ui->FingerModRadioButton, ui->ChannelCtrRadioButton})
        radio->setVisible(module);
    ui->upgradeTitle1_TheModuleNumber->hide();
    ui->lineEdit_ModuleNumber->hide();
    ui->frame_CardLabel->hide();
}

void UpgradeDialog::onModuleRadioBtnChanged()
{
    const bool cardReader = ui->CardReaderRadioButton->isChecked();
    ui->upgradeTitle1_TheModuleNumber->setVisible(cardReader);
    ui->lineEdit_ModuleNumber->setVisible(cardReader);
    if (!cardReader)
        ui->frame_CardLabel->hide();
}

void UpgradeDialog::showPathError(const QString &text)
{
    ui->errorFrame->setText(text);
    ui->errorFrame->show();
    ui->pathComboBox->setErrorState(true);
}

// Stops at the first problem and shows it next to the field concerned. Whether the path exists is
// not tested here, apart from what the folder check of the local method finds out.
bool UpgradeDialog::checkParameters()
{
    const QString path = ui->pathComboBox->currentText();
    if (path.isEmpty()) {
        showPathError(tr("Path can not be empty."));
        return false;
    }
    // A path of exactly 260 characters passes; 261 is refused.
    if (path.size() > MaxPathLength) {
        showPathError(tr("The file path is too long."));
        return false;
    }
    // The local method leaves here: it has no module fields, and its result depends on the folder
    // check alone.
    if (ui->localUpgradeRadioButton->isChecked())
        return checkLocalUpgradeFolder();
    if (getModuleType() == ModuleCardReader && ui->lineEdit_ModuleNumber->text().trimmed().isEmpty()) {
        ui->lineEdit_ModuleNumber->setLineEditState(1);
        ui->frame_CardLabel->setText(tr("TheNumberCannotBeEmpty"));
        ui->frame_CardLabel->show();
        return false;
    }
    return true;
}

void UpgradeDialog::onConfirmButtonClicked()
{
    if (!checkParameters())
        return;
    // Disabled before the signal, so a second click cannot start another upgrade while the first
    // is being handled. This class does not enable it again, so that is up to the user of the
    // panel.
    setConfirmButtonEnabled(false);
    emit signalStartUpgrade();
}

void UpgradeDialog::onMaxThreadChanged(int)
{
    const int count = ui->numberBox->currentText().toInt();
    ConfigToolSettings settings;
    // The file is loaded before one value is changed; if it cannot be loaded, nothing is written.
    // A cleared selection gives 0 and is not stored either.
    if (count >= 1 && settings.load(configToolPath()))
        settings.setUpgradeThread(count);
}

void UpgradeDialog::onSetMaximumTaskVisible()
{
    // Kept as a flag of its own because isVisible() would also depend on the parents. It starts as
    // false, matching the frame hidden in the constructor.
    maxCountVisible = !maxCountVisible;
    ui->maxTaskFrame->setVisible(maxCountVisible);
    settingsButton->setExpanded(maxCountVisible);
}

void UpgradeDialog::updateStartTimeHint()
{
    updateStartTimeHint(QTime::currentTime());
}

QString UpgradeDialog::startTimeHint() const
{
    return ui->startTimeHintLabel->text();
}

// Shows the current time if now lies inside a window, both ends included, else the nearest start
// still to come today, else the earliest start, which is tomorrow's. With windows at 02:00-03:00
// and 14:00-15:00, 12:00 gives 14:00 (deltas of -10 and +2 hours) and 22:00 gives 02:00 (deltas of
// -20 and -8 hours).
void UpgradeDialog::updateStartTimeHint(const QTime &now)
{
    QVector<UpdateTimeConfigItem> windows;
    // An unreadable file leaves the previous hint in place.
    if (!readUpdateTimeConfig(kalui::GetTargetPathFile(QStringLiteral("UpdateTimeConfig.xml")), windows))
        return;
    const QString current = tr("Upgrade start time is current time.");
    if (windows.isEmpty()) {
        ui->startTimeHintLabel->setText(current);
        return;
    }
    QTime next;
    QTime earliest;
    int nextDelta = 0;
    int earliestDelta = 0;
    for (const UpdateTimeConfigItem &window : windows) {
        if (window.beginTime <= now && now <= window.endTime) {
            ui->startTimeHintLabel->setText(current);
            return;
        }
        const int delta = now.msecsTo(window.beginTime);
        // isNull() marks "none found yet"; a window starting at 00:00 is a valid QTime and is not
        // mistaken for it.
        if (delta > 0 && (next.isNull() || delta < nextDelta)) {
            next = window.beginTime;
            // The most negative delta belongs to the earliest start of the day.
            nextDelta = delta;
        } else if (delta < 0 && (earliest.isNull() || delta < earliestDelta)) {
            earliest = window.beginTime;
            earliestDelta = delta;
        }
    }
    const QTime start = next.isValid() ? next : earliest;
    if (start.isValid())
        ui->startTimeHintLabel->setText(
            tr("Upgrade start time is %1.").arg(start.toString(QStringLiteral("hh:mm:ss"))));
}

void UpgradeDialog::onExportDir()
{
    QFileDialog dialog;
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (kalui::ExecModal(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // The folder the user picked, not the one the dialog happened to show.
    const QString destination = dialog.selectedFiles().first();
    const QString source = QCoreApplication::applicationDirPath() + QStringLiteral("/updataTmp");
    // The contents of the source go straight into the chosen folder, without a sub-folder of their
    // own, and replace files of the same name.
    const bool copied = copyDirectory(source, destination, true);
    TipDialogWithButtom::showInfo(QLatin1String(HintIcon), copied ? tr("Export succeed.") : tr("Export failed."), this);
}

// Recursive and stops at the first failure; what has been copied by then stays in the destination.
bool UpgradeDialog::copyDirectory(const QString &source, const QString &destination, bool overwrite)
{
    const QString from = QFileInfo(source).absoluteFilePath();
    const QString to = QFileInfo(destination).absoluteFilePath();
    // A destination inside the source would copy its own output.
    if (to == from || to.startsWith(from + QLatin1Char('/')))
        return false;
    if (!QDir(to).exists() && !QDir().mkpath(to))
        return false;
    const QFileInfoList entries = QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot,
                                                           QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries) {
        // Following a link to a parent folder could make the recursion go round without end.
        if (entry.isSymLink())
            continue;
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (entry.isDir()) {
            if (!copyDirectory(entry.absoluteFilePath(), target, overwrite))
                return false;
            continue;
        }
        // QFile::copy() does not replace an existing file, so the old one must go first. With
        // overwrite false, an existing file therefore makes the whole copy fail.
        if (overwrite)
            QFile::remove(target);
        if (!QFile::copy(entry.absoluteFilePath(), target))
            return false;
    }
    return true;
}

} // namespace CorvexPlugin
