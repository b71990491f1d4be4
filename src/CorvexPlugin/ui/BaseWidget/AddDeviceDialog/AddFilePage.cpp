/*
 * Handles the path box of pages that import from a file: checking the path, showing its error and
 * marking the read records for offline adding. setPathBox() has to come first, since the other
 * methods use the widgets stored there. An error set by fail() stays until resetTips() or until
 * the box gains focus.
 */
#include "ui/BaseWidget/AddDeviceDialog/AddFilePage.h"

#include "Common/Device/DeviceInfo.h"
#include "ui/Tips/TipMessageItem.h"

#include "kalui/PathComboBox.h"
#include "kalui/ShareTools.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

namespace CorvexPlugin {

AddFilePage::AddFilePage(QWidget *parent)
    : QWidget(parent)
{
}

// The offline box may be null for a page without one; the other three widgets are required, and
// the path box must be editable to have a line edit.
void AddFilePage::setPathBox(kalui::PathComboBox *box, QLabel *statusLabel, TipMessageItem *tip,
                             QCheckBox *offlineAddBox)
{
    m_pathBox = box;
    m_statusLabel = statusLabel;
    m_tip = tip;
    m_offlineAddBox = offlineAddBox;
    m_tip->hide();
    m_pathBox->installEventFilter(this);
    CORVEX_CHECK_CONNECT(
        connect(m_pathBox->lineEdit(), &QLineEdit::returnPressed, this, &AddFilePage::signalEnterHited));
}

// The texts stay in the context of the page class that shows them.
QString AddFilePage::pageText(const char *source) const
{
    return QCoreApplication::translate(metaObject()->className(), source);
}

QString AddFilePage::path() const
{
    return m_pathBox->currentText();
}

// Tests run from cheapest to the one that touches the disk, and the first failure ends the check.
// A path of exactly kMaxPathLength characters still passes.
bool AddFilePage::checkPath(bool mustExist)
{
    const QString text = path();
    if (text.isEmpty())
        return fail(pageText("The file path cannot be empty."));
    if (text.size() > kMaxPathLength)
        return fail(pageText("The file path is too long."));
    if (mustExist && !QFileInfo::exists(text))
        return fail(pageText("The file path is incorrect."));
    return true;
}

bool AddFilePage::fail(const QString &message)
{
    m_statusLabel->setPixmap(m_errorImage);
    m_tip->setText(message);
    m_tip->show();
    m_pathBox->setErrorState(true);
    return false;
}

// Overwrites the flag on every record, so a value set earlier is lost; without an offline box all
// records get false.
void AddFilePage::applyOfflineAdd(QVector<DeviceInfo> &devices) const
{
    const bool offline = m_offlineAddBox && m_offlineAddBox->checkState() == Qt::Checked;
    for (DeviceInfo &device : devices)
        device.offlineAdd = offline;
}

void AddFilePage::clearInput()
{
    // Empties the typed text but leaves the entries of the drop-down list.
    m_pathBox->clearEditText();
    if (m_offlineAddBox)
        m_offlineAddBox->setChecked(false);
}

void AddFilePage::resetTips()
{
    m_tip->hide();
    m_pathBox->setErrorState(false);
}

void AddFilePage::hideOfflineAddBox()
{
    if (m_offlineAddBox)
        m_offlineAddBox->hide();
}

bool AddFilePage::eventFilter(QObject *watched, QEvent *event)
{
    // Focus coming back to the box counts as the start of a correction, so the error goes before
    // anything is typed.
    if (watched == m_pathBox && event->type() == QEvent::FocusIn) {
        m_statusLabel->clear();
        if (m_tip->isVisible())
            m_tip->hide();
        m_pathBox->setErrorState(false);
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace CorvexPlugin
