/*
 * Lets the user pick a template device, reads its parameter groups and offers the readable ones as
 * check boxes. A new template clears the boxes and starts a read through TemplateParamGetter;
 * results come back group by group in onGetTemplateParaResult, which enables the boxes. The
 * select-all box and the group boxes update each other, so each side's handler disconnects the
 * other's signals while it writes. Confirm requires at least one ticked group before it emits
 * signalCorvex.
 */
#include "ui/BaseWidget/CorvexDialog/CorvexDialog.h"

#include "controller/Corvex/GetTemplateParam/TemplateParamGetter.h"
#include "Common/Device/DeviceResult.h"
#include "ui/Common/BatchRun.h"
#include "ui/Common/ErrorList/ErrorMessage.h"
#include "ui/Tips/TipDialogWithButtom.h"
#include "ui_CorvexDialog.h"

#include "BaseCopyer.h"
#include "CopyerManager.h"
#include "RemoteConfigLogin.h"
#include "kalui/CheckBox.h"
#include "kalui/ShareTools.h"

#include <QFile>
#include <QLabel>
#include <QPixmap>

namespace CorvexPlugin {

namespace {

const char *const kErrorImage = ":/CorvexFunc/Public/Image/Public/error.png";
const int kBoxesPerRow = 4;

} // namespace

CorvexDialog::CorvexDialog(QWidget *parent)
    : BaseWidget(parent)
    , m_ui(new Ui::CorvexDialog)
    , m_copyerManager(new Mirrane::CopyerManager)
    , m_templateReader(new TemplateParamGetter)
{
    m_ui->setupUi(contentWidget());
    setTitle(tr("Corvex"));
    buildGroupBoxes();
    m_ui->numberLabel->hide();
    // The template device's own words, shown as written.
    m_ui->deviceSerialLabel->setTextFormat(Qt::PlainText);
    m_ui->deviceTypeLabel->setTextFormat(Qt::PlainText);
    m_ui->iconLabel->setPixmap(QPixmap(QStringLiteral(":/CorvexFunc/Public/Image/Public/ic_abnormal.png")));
    QFile style(QStringLiteral(":/PluginSkin/Qss/CorvexPlugin/CorvexFun.qss"));
    if (style.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(style.readAll()));
    // Measured after the style sheet is set, because the sheet may change the title font and with
    // it the widths.
    fitTitleColumn();

    CORVEX_CHECK_CONNECT(connect(this, &BaseWidget::signalConfirmButtonClicked, this, &CorvexDialog::onConfirmConfig));
    connectSelectAll(true);
    CORVEX_CHECK_CONNECT(connect(m_templateReader, &TemplateParamGetter::signalGetTemplateParaResult, this,
                                 &CorvexDialog::onGetTemplateParaResult));
    connectGroupBoxes(true);
    CORVEX_CHECK_CONNECT(connect(m_ui->configBtn, &QPushButton::clicked, this, &CorvexDialog::onRemoteConfig));
}

CorvexDialog::~CorvexDialog()
{
    // The reader waits for a read still filling the copyers before they go.
    delete m_templateReader;
    delete m_copyerManager;
    delete m_ui;
}

void CorvexDialog::buildGroupBoxes()
{
    const QVector<Mirrane::BaseCopyer *> copyers = m_copyerManager->getAllMirrane();
    for (int i = 0; i < copyers.size(); ++i) {
        const Mirrane::CopyParaInfo info = copyers.at(i)->getCopyParaInfo();
        auto *box = new kalui::CheckBox(m_ui->widget0);
        box->setText(info.name);
        box->setCustomToolTip(info.description);
        box->setEnabled(false);
        // Both maps use the group type as key, so a ticked box leads to its copyer and a read
        // result to its box. The box stays disabled until a read of its group succeeds.
        m_groupBoxes.insert(info.type, box);
        m_groups.insert(info.type, copyers.at(i));
        // Fills rows of four from the left: the copyer at index 5 goes to row 1, column 1.
        m_ui->checkBoxLayout->addWidget(box, i / kBoxesPerRow, i % kBoxesPerRow);
    }
    m_ui->checkBox->setEnabled(false);
}

void CorvexDialog::fitTitleColumn()
{
    // Both blocks' titles share one column, as wide as the longer title in the panel's language and font and never
    // narrower than designed; each title still widens to its own text should its font change later.
    const QList<QLabel *> titles{m_ui->seclectTitle, m_ui->paramTitle};
    int width = 0;
    for (QLabel *title : titles) {
        title->ensurePolished();
        // The larger of designed minimum and size hint counts for each title: minimums of 80 with
        // hints of 70 and 95 make both titles 95 wide.
        width = qMax(width, qMax(title->minimumWidth(), title->sizeHint().width()));
    }
    for (QLabel *title : titles)
        title->setMinimumWidth(width);
}

// Calls must alternate between on and off: a second connect without a disconnect between would
// make onSignleSelected run twice for each change.
void CorvexDialog::connectGroupBoxes(bool on)
{
    for (kalui::CheckBox *box : qAsConst(m_groupBoxes)) {
        if (on)
            CORVEX_CHECK_CONNECT(connect(box, &QCheckBox::stateChanged, this, &CorvexDialog::onSignleSelected));
        else
            disconnect(box, &QCheckBox::stateChanged, this, &CorvexDialog::onSignleSelected);
    }
}

void CorvexDialog::connectSelectAll(bool on)
{
    if (on)
        CORVEX_CHECK_CONNECT(connect(m_ui->checkBox, &QCheckBox::stateChanged, this, &CorvexDialog::onAllSelected));
    else
        disconnect(m_ui->checkBox, &QCheckBox::stateChanged, this, &CorvexDialog::onAllSelected);
}

void CorvexDialog::setDeviceSameHint(bool same)
{
    QString text = tr("Please Select a device for template, then copy the parameters to other devices.");
    if (!same)
        text += QLatin1Char('\n') + tr("Device Not Same, Settings maybe not work!");
    m_ui->tipLabel->setText(text);
}

void CorvexDialog::setDeviceInfoGroup(const QVector<DeviceRowInfo> &rows)
{
    m_rows = rows;
    // Clearing and refilling the box changes its current index, and each change would start a
    // template read. The slot is off meanwhile, and the first row is read by the explicit call at
    // the end.
    disconnect(m_ui->comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &CorvexDialog::onCurrentTemplate);
    m_ui->comboBox->clear();
    // The table row travels as item data because it can differ from the position in the box:
    // ticked rows 2 and 5 sit at indexes 0 and 1, and getTemplateIndex returns 2 or 5.
    for (const DeviceRowInfo &row : rows)
        m_ui->comboBox->addItem(tr("IP:%1 Port:%2").arg(row.device.ip).arg(row.device.port), row.row);
    CORVEX_CHECK_CONNECT(connect(m_ui->comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                                 &CorvexDialog::onCurrentTemplate));
    onCurrentTemplate(0);
}

int CorvexDialog::getTemplateIndex() const
{
    const QVariant row = m_ui->comboBox->currentData(Qt::UserRole);
    return row.isValid() ? row.toInt() : -1;
}

QVector<Mirrane::BaseCopyer *> CorvexDialog::getSelectedCopyers() const
{
    QVector<Mirrane::BaseCopyer *> selected;
    for (auto it = m_groupBoxes.constBegin(); it != m_groupBoxes.constEnd(); ++it) {
        if (it.value()->isChecked())
            selected.append(m_groups.value(it.key()));
    }
    return selected;
}

// Loads the device at this index as template and waits for the read to end. Boxes are cleared
// before the range check, so an index of -1 or an empty row list leaves nothing selectable.
void CorvexDialog::onCurrentTemplate(int index)
{
    for (kalui::CheckBox *box : qAsConst(m_groupBoxes)) {
        box->setEnabled(false);
        // Unticking goes through onSignleSelected, which also unticks the select-all box once the
        // last group is cleared.
        box->setChecked(false);
    }
    m_ui->checkBox->setEnabled(false);
    if (index < 0 || index >= m_rows.size())
        return;
    const DeviceInfo &device = m_rows.at(index).device;
    m_ui->deviceSerialLabel->setText(tr("Software:%1").arg(device.software));
    m_ui->deviceTypeLabel->setText(tr("DeviceType:%1").arg(device.deviceName));

    BatchRun run(this, "onCurrentTemplate");
    run.setText(tr("Loading..."));
    run.setTitle(tr("Processing"));
    run.endOn(m_templateReader, &TemplateParamGetter::signalGetTemplateParamFinished);
    // Reset before the read starts, so that an error seen after the wait belongs to this read and
    // not to an earlier template.
    m_templateLoginError = 0;
    // A read that cannot start sends no finish signal: no spinner then.
    if (!m_templateReader->add(device, m_copyerManager->getAllMirrane()))
        return;
    run.waitUnscripted();
    if (m_templateLoginError != 0)
        showError(
            tr("Failed to log in to the template device: %1").arg(ErrorMessage::sdkErrorText(m_templateLoginError)));
}

// Takes one result of the running read. A login failure is only noted here and shown by
// onCurrentTemplate after the wait; a group result enables its box on error 0 and disables it
// otherwise. Groups without a box are ignored.
void CorvexDialog::onGetTemplateParaResult(QString ip, int port, int kind, int group, int channel, int error)
{
    Q_UNUSED(ip)
    Q_UNUSED(port)
    Q_UNUSED(channel)
    if (kind == KindLoginFailed) {
        m_templateLoginError = error;
        return;
    }
    kalui::CheckBox *box = m_groupBoxes.value(group);
    if (!box)
        return;
    // One readable group is enough for select-all; a later failed group does not disable it again.
    if (error == 0)
        m_ui->checkBox->setEnabled(true);
    box->setEnabled(error == 0);
    box->setChecked(false);
}

// Copies the select-all state to the enabled groups; groups that could not be read stay unticked.
// The group signals are off during the loop, as otherwise the first of three ticks would make
// onSignleSelected set the select-all box back to partial.
void CorvexDialog::onAllSelected()
{
    connectGroupBoxes(false);
    const bool select = m_ui->checkBox->checkState() != Qt::Unchecked;
    // Once the box has shown the partial state, a click can move it from unchecked to partial.
    // That counts as select all and is raised to checked, with the slot disconnected so that it
    // does not call itself.
    if (select) {
        connectSelectAll(false);
        m_ui->checkBox->setCheckState(Qt::Checked);
        connectSelectAll(true);
    }
    for (kalui::CheckBox *box : qAsConst(m_groupBoxes)) {
        if (box->isEnabled())
            box->setChecked(select);
    }
    connectGroupBoxes(true);
}

// Derives the select-all state from the groups: 2 ticked of 5 enabled gives partial, 5 of 5 gives
// checked. Its signal is off because onAllSelected would turn a partial state into ticking every
// enabled group.
void CorvexDialog::onSignleSelected()
{
    connectSelectAll(false);
    int enabled = 0;
    int checked = 0;
    for (kalui::CheckBox *box : qAsConst(m_groupBoxes)) {
        enabled += box->isEnabled() ? 1 : 0;
        checked += box->isChecked() ? 1 : 0;
    }
    // Tested first, because with no enabled group 0 >= 0 would show the box as checked.
    if (checked == 0)
        m_ui->checkBox->setCheckState(Qt::Unchecked);
    else
        m_ui->checkBox->setCheckState(checked >= enabled ? Qt::Checked : Qt::PartiallyChecked);
    connectSelectAll(true);
}

void CorvexDialog::onRemoteConfig()
{
    const int index = m_ui->comboBox->currentIndex();
    if (index < 0 || index >= m_rows.size())
        return;
    const DeviceInfo &device = m_rows.at(index).device;
    // Checked before the cast to quint16, which would wrap an oversized port to another valid one:
    // 65616 would become 80.
    if (device.port <= 0 || device.port > 65535) {
        showError(
            tr("Failed to log in to the template device: %1").arg(ErrorMessage::sdkErrorText(OVRIN_ERROR_PARAMETER)));
        return;
    }
    Sorvik::RemoteConfigLogin login(device.ip, quint16(device.port), device.userName, device.password);
    // A failed login is the user's to fix: say so instead of blaming the window.
    if (!login.isLoggedIn()) {
        showError(tr("Failed to log in to the template device: %1").arg(ErrorMessage::sdkErrorText(login.lastError())));
        return;
    }
    if (!login.show(this))
        showError(ErrorMessage::withReason(tr("Show remote configuration fail"), login.lastError()));
}

void CorvexDialog::onConfirmConfig()
{
    if (getSelectedCopyers().isEmpty()) {
        showError(tr("please select parameter"));
        return;
    }
    emit signalCorvex();
}

void CorvexDialog::showError(const QString &text)
{
    TipDialogWithButtom::showInfo(QLatin1String(kErrorImage), text, this);
}

} // namespace CorvexPlugin
