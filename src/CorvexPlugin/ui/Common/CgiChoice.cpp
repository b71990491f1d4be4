/*
 * Keeps a check box, two radio buttons and an error line consistent, and converts them to and from
 * the stored settings. The widgets themselves hold the state; nothing is cached here. Call
 * confirm() before get(), since get() relies on a type being chosen whenever the box is on.
 */
#include "ui/Common/CgiChoice.h"

#include "ui/Tips/TipMessageItem.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QRadioButton>
#include <QSignalBlocker>

namespace CorvexPlugin {

CgiChoice::CgiChoice(QCheckBox *box, QRadioButton *digest, QRadioButton *digestAndBasic, TipMessageItem *errorLine)
    : m_box(box)
    , m_digest(digest)
    , m_digestAndBasic(digestAndBasic)
    , m_errorLine(errorLine)
{
    enableType(false);
    m_errorLine->hide();
}

void CgiChoice::enableType(bool on)
{
    m_digest->setEnabled(on);
    m_digestAndBasic->setEnabled(on);
    // The checked button of an exclusive pair ignores setChecked(false), which is why switching
    // off keeps the choice.
    m_digest->setChecked(on);
}

void CgiChoice::onBoxStateChanged(int state)
{
    if (state == Qt::PartiallyChecked) {
        // A click on a partly checked box means on; the box's own change to checked comes back here with 2.
        m_box->setCheckState(Qt::Checked);
        enableType(true);
    } else {
        enableType(state == Qt::Checked);
    }
}

void CgiChoice::preset(int state)
{
    const QSignalBlocker blocker(m_box);
    if (state == 1) {
        m_box->setTristate(true);
        m_box->setCheckState(Qt::PartiallyChecked);
        enableType(false);
    } else if (state == 2) {
        m_box->setCheckState(Qt::Checked);
        enableType(true);
    } else {
        m_box->setCheckState(Qt::Unchecked);
        enableType(false);
    }
}

bool CgiChoice::confirm()
{
    m_errorLine->hide();
    // A partly checked box counts as on here and in get(), so after preset(1) with no type chosen
    // this fails.
    if (m_box->checkState() == Qt::Unchecked || m_digest->isChecked() || m_digestAndBasic->isChecked())
        return true;
    m_errorLine->setText(QCoreApplication::translate("CorvexPlugin::CgiChoice", "Please select cgi type."));
    m_errorLine->show();
    return false;
}

void CgiChoice::get(CgiSettingInfo &info) const
{
    info.enable = m_box->checkState() != Qt::Unchecked;
    // An enabled box with neither type checked leaves authType as the caller passed it in.
    if (!info.enable)
        info.authType = 2;
    else if (m_digest->isChecked())
        info.authType = 0;
    else if (m_digestAndBasic->isChecked())
        info.authType = 1;
}

void CgiChoice::set(const CgiSettingInfo &info)
{
    // The box goes first: a slot connected to it may call enableType(), which selects digest, and
    // the type set afterwards then wins.
    m_box->setChecked(info.enable);
    if (info.authType == 0)
        m_digest->setChecked(true);
    else
        m_digestAndBasic->setChecked(true);
    m_errorLine->hide();
}

QRadioButton *CgiChoice::lastFocusWidget() const
{
    return m_digest->isChecked() ? m_digest : m_digestAndBasic;
}

} // namespace CorvexPlugin
