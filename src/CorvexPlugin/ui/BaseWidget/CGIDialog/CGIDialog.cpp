/*
 * Places the CGI form in the frame and leaves its rules to a CgiChoice, which works on the form's
 * check box, radio buttons and error frame. Box changes and confirm clicks are passed to it, and
 * the panel signals a confirmed configuration only when CgiChoice::confirm returns true.
 */
#include "ui/BaseWidget/CGIDialog/CGIDialog.h"

#include "ui_CGIDialog.h"

#include "ui/Common/PluginStyle.h"

#include "kalui/ShareTools.h"

namespace CorvexPlugin {

CGIDialog::CGIDialog(QWidget *parent)
    : BaseWidget(parent)
    , m_ui(new Ui::CGIDialog)
{
    m_ui->setupUi(contentWidget());
    // Takes pointers to the form's widgets, which exist only after setupUi.
    m_choice = new CgiChoice(m_ui->cgiCheckBox, m_ui->digestRadioButton, m_ui->digesrAndBaiscRadioButton,
                             m_ui->errorFrame);
    setTitle(tr("CGI Config"));
    applyPluginStyle(this);
    CORVEX_CHECK_CONNECT(
        connect(m_ui->cgiCheckBox, &QCheckBox::stateChanged, this, &CGIDialog::onEnableCgiStateChanged));
    CORVEX_CHECK_CONNECT(connect(this, &BaseWidget::signalConfirmButtonClicked, this, &CGIDialog::onConfirmBtnClicked));
}

CGIDialog::~CGIDialog()
{
    delete m_choice;
    delete m_ui;
}

void CGIDialog::setProtocalCheck(int state)
{
    m_choice->preset(state);
}

void CGIDialog::getCgiConfig(CgiSettingInfo &info) const
{
    m_choice->get(info);
}

void CGIDialog::onEnableCgiStateChanged(int state)
{
    m_choice->onBoxStateChanged(state);
}

void CGIDialog::onConfirmBtnClicked()
{
    if (m_choice->confirm())
        emit signalsConfirmCgiConfig();
}

} // namespace CorvexPlugin
