/*
 * Shows the CGI choice in a frameless pop-up and leaves the rules for it to CgiChoice, which works
 * on the form's check box, two radio buttons and error frame. Settings pass through it in both
 * directions, and state changes of the check box are forwarded to it. On confirmation it is asked
 * first; only when it agrees is the dialog accepted and signalsConfirmCgiConfig() emitted.
 */
#include "ui/SimpleWidget/CGIWidget/CGIWidget.h"

#include "ui_CGIWidget.h"

#include "ui/Common/PopupClose.h"

#include "kalui/ShareTools.h"

namespace CorvexPlugin {

CGIWidget::CGIWidget(bool shadow, QWidget *parent)
    : SimpleWidget(shadow, parent)
    , m_ui(new Ui::CGIWidget)
{
    m_ui->setupUi(getSetupUiWidget());
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    installEventFilter(this);
    // Has to follow setupUi(), which creates the controls handed over here.
    m_choice = new CgiChoice(m_ui->cgiCheckBox, m_ui->digestRadioButton, m_ui->digesrAndBaiscRadioButton,
                             m_ui->errorFrame);
    CORVEX_CHECK_CONNECT(
        connect(m_ui->cgiCheckBox, &QCheckBox::stateChanged, this, &CGIWidget::onEnableCgiStateChanged));
    CORVEX_CHECK_CONNECT(
        connect(this, &SimpleWidget::signalConfirmButtonClicked, this, &CGIWidget::onConfirmBtnClicked));
}

CGIWidget::~CGIWidget()
{
    delete m_choice;
    delete m_ui;
}

void CGIWidget::getCgiConfig(CgiSettingInfo &info) const
{
    m_choice->get(info);
}

void CGIWidget::setCgiConfig(const CgiSettingInfo &info)
{
    m_choice->set(info);
}

void CGIWidget::setAutoClose(bool on)
{
    m_autoClose = on;
}

QRadioButton *CGIWidget::lastFocusWidget() const
{
    return m_choice->lastFocusWidget();
}

void CGIWidget::onEnableCgiStateChanged(int state)
{
    m_choice->onBoxStateChanged(state);
}

void CGIWidget::onConfirmBtnClicked()
{
    if (!m_choice->confirm())
        return;
    accept();
    emit signalsConfirmCgiConfig();
}

bool CGIWidget::eventFilter(QObject *watched, QEvent *event)
{
    // With m_autoClose off, losing the activation leaves the form open.
    if (event->type() == QEvent::WindowDeactivate && watched == this && m_autoClose) {
        closePopup(this);
    }
    return SimpleWidget::eventFilter(watched, event);
}

} // namespace CorvexPlugin
